#pragma once

#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QString>

class Form;
class QPainter;
#ifdef QT_PRINTSUPPORT_LIB
class QPrinter;
#endif

// The picture of a form in the files and on the paper that a user takes it
// away on.

// The form's picture as it shows now, kept as drawing commands to be written
// or printed later: lines stay lines and text stays text; the bitmaps are
// drawn at the ratio.
struct PictureRecording {
    QPicture commands; // in device pixels at the ratio
    QSize size;        // in the form's pixels
    qreal ratio = 1;
};
PictureRecording recordPicture(const Form& form, qreal ratio);

// A file's contents, or, where they could not be made, why not.
struct FileContents {
    QByteArray bytes;
    QString failure; // empty: the bytes are the whole file
};

// A PNG file of a picture.
FileContents pngFile(const QImage& picture);

// A PDF file of one page the size of the picture at 96 of the form's pixels
// to the inch.
FileContents pdfFile(const PictureRecording& recording, const QString& title);

// Writes the file whole or not at all: the contents go to a new file beside
// it, which replaces it only once it is complete; contents that could not be
// made write nothing. Returns an empty text when written, else the reason the
// file is not written.
QString writeWhole(const QString& path, const FileContents& contents);

// Draws the picture as large as fits an area of the painter's device, whose
// top-left corner is at the painter's origin, centred in it.
void drawFitted(const PictureRecording& recording, QPainter& painter, const QSizeF& area);

#ifdef Q_OS_WASM
// In a web browser: hands the file to the browser as a download under the
// name, which the browser keeps among its downloads (or asks where to keep,
// as its user set it), in every browser alike.
void offerDownload(const QByteArray& contents, const QString& name, const QString& mediaType);
#endif

#ifdef QT_PRINTSUPPORT_LIB
// Prints the picture on one page, as large as fits its printable area, centred.
void printFitted(const PictureRecording& recording, QPrinter& printer);
#endif
