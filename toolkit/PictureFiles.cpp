#include "toolkit/PictureFiles.h"

#include "toolkit/Form.h"

#include <QBuffer>
#include <QImageWriter>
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
// Qt scales a picture played on a device from the resolution it was recorded
// at to the device's; the recording's unit is already the painter's.
void play(const PictureRecording& recording, QPainter& painter)
{
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const qreal scale = qreal(recording.commands.logicalDpiX()) / painter.device()->logicalDpiX() / recording.ratio;
    painter.scale(scale, scale);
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

FileContents pngFile(const QImage& picture)
{
    FileContents contents;
    QBuffer buffer(&contents.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(picture))
        return {QByteArray(), writer.errorString()};
    return contents;
}

FileContents pdfFile(const PictureRecording& recording, const QString& title)
{
    FileContents contents;
    QBuffer buffer(&contents.bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("pn-prechod"));
    const QSizeF inches = QSizeF(recording.size) / PixelsPerInch;
    pdf.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(PixelsPerInch);
    QPainter painter;
    if (!painter.begin(&pdf))
        return {QByteArray(), buffer.errorString()};
    play(recording, painter);
    painter.end();
    return contents;
}

QString writeWhole(const QString& path, const FileContents& contents)
{
    if (!contents.failure.isEmpty())
        return contents.failure;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.bytes) != contents.bytes.size() || !file.commit())
        return file.errorString();
    return QString();
}

void drawFitted(const PictureRecording& recording, QPainter& painter, const QSizeF& area)
{
    const QSizeF picture = recording.size;
    const qreal scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    painter.save();
    painter.translate((area.width() - picture.width() * scale) / 2, (area.height() - picture.height() * scale) / 2);
    painter.scale(scale, scale);
    play(recording, painter);
    painter.restore();
}

#ifdef QT_PRINTSUPPORT_LIB
void printFitted(const PictureRecording& recording, QPrinter& printer)
{
    QPainter painter(&printer);
    drawFitted(recording, painter, printer.pageLayout().paintRectPixels(printer.resolution()).size());
}
#endif
