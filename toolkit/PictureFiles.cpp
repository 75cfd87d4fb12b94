#include "toolkit/PictureFiles.h"

#include "toolkit/Form.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrinter>
#endif

#include <algorithm>

namespace {

// The form's pixels are those of a screen of 96 pixels to the inch.
constexpr int PixelsPerInch = 96;

// Plays the recording on a painter whose unit is one pixel of the form.
void play(const PictureRecording& recording, QPainter& painter)
{
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.scale(1 / recording.ratio, 1 / recording.ratio);
    painter.drawPicture(0, 0, recording.commands);
}

} // namespace

PictureRecording recordPicture(const Form& form, qreal ratio)
{
    PictureRecording recording{QPicture(), form.pictureSize(), ratio};
    QPainter painter(&recording.commands);
    painter.scale(ratio, ratio);
    form.drawPicture(painter);
    return recording;
}

QByteArray pngFile(const QImage& picture)
{
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return contents;
}

QByteArray pdfFile(const PictureRecording& recording, const QString& title)
{
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("pn-prechod"));
    const QSizeF inches = QSizeF(recording.size) / PixelsPerInch;
    pdf.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(PixelsPerInch);
    QPainter painter(&pdf);
    play(recording, painter);
    painter.end();
    return contents;
}

QString writeWhole(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return file.errorString();
    return QString();
}

#ifdef QT_PRINTSUPPORT_LIB
void printFitted(const PictureRecording& recording, QPrinter& printer)
{
    QPainter painter(&printer);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF picture = recording.size;
    const qreal scale = std::min(page.width() / picture.width(), page.height() / picture.height());
    painter.translate((page.width() - picture.width() * scale) / 2, (page.height() - picture.height() * scale) / 2);
    painter.scale(scale, scale);
    play(recording, painter);
}
#endif
