#include "app/HelpWindow.h"
#include "app/TForm1.h"
#include "toolkit/PictureFiles.h"
#include "toolkit/SettingsLeftAsFound.h"
#include "translations/Language.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

#include <cstdlib>
#include <string>
#endif

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrintDialog>
#include <QPrinter>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

#ifdef Q_OS_WASM
#include <QScreen>

#include <algorithm>
#endif

namespace {

QString caption()
{
    return translated("Window", "P-N přechod");
}

#ifdef Q_OS_WASM
// In a browser the page is the screen: a window of the program's own, with
// its frame, shrinks to the page's size where it is larger and moves inside
// the page, so that none of it is cut off.
void keepInsidePage(QWidget& window)
{
    const QRect page = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(window.size().boundedTo(page.size() - frame));
    const QRect placed = window.frameGeometry();
    window.move(std::clamp(placed.left(), page.left(), page.right() + 1 - placed.width()),
                std::clamp(placed.top(), page.top(), page.bottom() + 1 - placed.height()));
}

// A position of the bar in volts as the page's address gives them: -1.5, 0.0, 0.8.
std::string voltsOf(int position)
{
    const int tenths = std::abs(position);
    return (position < 0 ? "-" : "") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
#else
// Where the first picture is offered: the user's pictures, else home.
QString firstSaveFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}
#endif

} // namespace

void TForm1::CopyPicture()
{
    // The client area as it shows now, drawn at twice its size, on the clipboard.
    QGuiApplication::clipboard()->setImage(picture(PictureRatio));
}

#ifdef Q_OS_WASM
void TForm1::CopyLink()
{
    // 1. The page's address with the present state in place of the one it
    //    named; the language it names, and whatever else, kept.
    const LessonState state = lessonState();
    emscripten::val url = emscripten::val::global("URL").new_(emscripten::val::global("location")["href"]);
    emscripten::val parameters = url["searchParams"];
    for (const char* name : {"voltage", "tick"})
        parameters.call<void>("delete", std::string(name));
    for (const int position : state.walk)
        parameters.call<void>("append", std::string("voltage"), voltsOf(position));
    if (state.ticks)
        parameters.call<void>("set", std::string("tick"), std::to_string(*state.ticks));
    const std::string link = url["href"].as<std::string>();

    // 2. On the clipboard: the browser's own where the page may write to it
    //    (from https, a file or this machine), else Qt's.
    const emscripten::val clipboard = emscripten::val::global("navigator")["clipboard"];
    if (clipboard.isUndefined())
        QGuiApplication::clipboard()->setText(QString::fromStdString(link));
    else
        clipboard.call<emscripten::val>("writeText", link);
}

// In a browser the picture is the browser's download, which it keeps among
// its downloads or asks where to keep: PNG on save, PDF to print from the
// browser's own PDF viewer.
namespace {

void download(QWidget* window, const FileContents& contents, const QString& name, const QString& mediaType)
{
    if (contents.failure.isEmpty())
        offerDownload(contents.bytes, name, mediaType);
    else
        QMessageBox::warning(window, caption(),
                             translated("Window", "Obrázek se nepodařilo uložit do souboru %1: %2").arg(name, contents.failure));
}

} // namespace

void TForm1::SavePicture()
{
    download(this, pngFile(picture(PictureRatio)), pictureName() + QStringLiteral(".png"), QStringLiteral("image/png"));
}

void TForm1::PrintPicture()
{
    download(this, pdfFile(recordPicture(*this, PictureRatio), caption()), pictureName() + QStringLiteral(".pdf"),
             QStringLiteral("application/pdf"));
}
#else
void TForm1::SavePicture()
{
    // 1. The picture the key asked for, as the window shows it now, while the
    //    lesson goes on behind the dialog.
    const QImage shown = picture(PictureRatio);
    const PictureRecording recording = recordPicture(*this, PictureRatio);

    // 2. The desktop's own save dialog offers a name that says the state, in
    //    the folder of the last save; a name without an ending takes the one
    //    of the type chosen.
    const QString png = translated("Window", "Obrázek PNG (*.png)");
    const QString pdf = translated("Window", "Dokument PDF (*.pdf)");
    const QString folder = saveFolder_.isEmpty() ? firstSaveFolder() : saveFolder_;
    const SettingsLeftAsFound settingsKept; // the dialog's history stays the program's
    QFileDialog dialog(this, translated("Window", "Uložit obrázek"), QDir(folder).filePath(pictureName() + ".png"),
                       png + ";;" + pdf);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("png"));
    });

    // 3. Nothing is written unless the user confirms.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();

    // 4. PDF where the name ends in .pdf, else PNG, written whole or not at all.
    const bool asPdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const QString failure = writeWhole(path, asPdf ? pdfFile(recording, caption()) : pngFile(shown));

    // 5. The next picture is offered in the same folder. A failed write says
    //    so; the lesson, and a file that had the name, stay as they were.
    if (failure.isEmpty())
        saveFolder_ = QFileInfo(path).absolutePath();
    else
        QMessageBox::warning(this, caption(),
                             translated("Window", "Obrázek se nepodařilo uložit do souboru %1: %2")
                                 .arg(QDir::toNativeSeparators(path), failure));
}

#endif

#if defined(QT_PRINTSUPPORT_LIB)
void TForm1::PrintPicture()
{
    // 1. The picture the key asked for, while the lesson goes on behind the dialog.
    const PictureRecording recording = recordPicture(*this, PrintRatio);

    // 2. The desktop's print dialog, for a page across, at 300 dots to the inch.
    QPrinter printer;
    printer.setResolution(300);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(pictureName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(translated("Window", "Tisk obrázku"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    // 3. The picture as large as fits the page.
    printFitted(recording, printer);
}
#elif !defined(Q_OS_WASM)
void TForm1::PrintPicture()
{
    // Qt is built here without its print support: the system's PDF viewer prints.

    // 1. The PDF of the picture in the temporary folder, under a name that
    //    says the state and that no file has yet (a viewer may hold the last).
    const QDir temporary = QDir::temp();
    QString path = temporary.filePath(pictureName() + QStringLiteral(".pdf"));
    for (int next = 2; QFileInfo::exists(path); ++next)
        path = temporary.filePath(pictureName() + QStringLiteral("-%1.pdf").arg(next));
    const QString failure = writeWhole(path, pdfFile(recordPicture(*this, PictureRatio), caption()));
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, caption(),
                             translated("Window", "Obrázek k tisku se nepodařilo zapsat do souboru %1: %2")
                                 .arg(QDir::toNativeSeparators(path), failure));
        return;
    }

    // 2. The system's PDF viewer opens it and prints it; where none opens,
    //    the user is told where the file is.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::information(
            this, caption(),
            translated("Window", "Obrázek k tisku je v souboru %1. Otevřete jej v prohlížeči PDF a vytiskněte.")
                .arg(QDir::toNativeSeparators(path)));
}
#endif

void TForm1::ShowHelp()
{
    // The help window in the window's language, made once, in front.
    if (!help_)
        help_ = new HelpWindow(this);
    help_->show();
#ifdef Q_OS_WASM
    keepInsidePage(*help_);
#endif
    help_->raise();
    help_->activateWindow();
}
