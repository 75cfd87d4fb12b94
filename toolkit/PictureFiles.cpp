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

#ifdef Q_OS_WASM
#include <emscripten/val.h>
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

#ifdef Q_OS_WASM
void offerDownload(const QByteArray& contents, const QString& name, const QString& mediaType)
{
    // Qt's QFileDialog::saveFileContent would open Chromium's file picker
    // instead, and only download in the other browsers.
    using emscripten::val;

    // 1. The contents copied out of the program's memory into a Blob of the type.
    val parts = val::array();
    parts.call<void>("push", val(emscripten::typed_memory_view(
                                 contents.size(), reinterpret_cast<const unsigned char*>(contents.constData()))));
    val options = val::object();
    options.set("type", mediaType.toStdString());
    const val blob = val::global("Blob").new_(parts, options);

    // 2. A link to it that downloads under the name, clicked once in the page.
    val url = val::global("URL");
    const val address = url.call<val>("createObjectURL", blob);
    val document = val::global("document");
    val link = document.call<val>("createElement", std::string("a"));
    link.set("href", address);
    link.set("download", name.toStdString());
    document["body"].call<void>("appendChild", link);
    link.call<void>("click");
    link.call<void>("remove");

    // 3. The Blob is let go once the browser has long read it.
    constexpr int KeptMilliseconds = 60000;
    val::global("setTimeout")(url["revokeObjectURL"].call<val>("bind", url, address), KeptMilliseconds);
}
#endif

#ifdef QT_PRINTSUPPORT_LIB
void printFitted(const PictureRecording& recording, QPrinter& printer)
{
    QPainter painter(&printer);
    drawFitted(recording, painter, printer.pageLayout().paintRectPixels(printer.resolution()).size());
}
#endif
