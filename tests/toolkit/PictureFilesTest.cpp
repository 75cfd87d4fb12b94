#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A form of 200 x 100 pixels, a red panel over all of it but a white rim of
// 10 pixels, and a label on the panel.
class LabelForm : public Form {
public:
    LabelForm()
    {
        auto* panel = new Panel(client(), Qt::red, 0);
        panel->setGeometry(10, 10, 180, 80);
        auto* label = new Label(panel);
        label->move(10, 10);
        label->setCaption(QStringLiteral("Vnější napětí"));
        placeWindow(0, 0, QSize(200, 100));
    }
};

// The rectangle of an image's red pixels.
QRect redArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The page's size in points, from the PDF's one MediaBox.
QSizeF pageOf(const QByteArray& pdf)
{
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
    return box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) : QSizeF();
}

} // namespace

TEST(PictureFiles, AFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("existing.png");
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("a folder.png"));
    ASSERT_TRUE(QFile(folder.filePath("a file")).open(QIODevice::WriteOnly));

    const FileContents made{"new contents", {}};
    // An empty picture has no PNG: nothing to write, and the encoder's reason.
    const FileContents unmade = pngFile(QImage());
    EXPECT_FALSE(unmade.failure.isEmpty());
    struct Row {
        const char* name;
        QString path;
        FileContents contents;
        bool written;
    };
    const Row rows[] = {
        {"a new file", folder.filePath("new.png"), made, true},
        {"over an existing file", existing, made, true},
        {"into a folder that does not exist", folder.filePath("missing/new.png"), made, false},
        {"below a file", folder.filePath("a file/new.png"), made, false},
        {"over a folder", folder.filePath("a folder.png"), made, false},
        {"a picture that could not be encoded", folder.filePath("unmade.png"), unmade, false},
        {"nor over an existing file", existing, unmade, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString failure = writeWhole(row.path, row.contents);
        EXPECT_EQ(failure.isEmpty(), row.written) << failure.toStdString();
        if (row.written) {
            EXPECT_EQ(contentsOf(row.path), "new contents");
        }
    }
    EXPECT_EQ(contentsOf(existing), "new contents");
    // Nothing but the files written and what was there before: no part of a file anywhere.
    EXPECT_EQ(entriesOf(folder.path()), QStringList({"a file", "a folder.png", "existing.png", "new.png"}));
    EXPECT_TRUE(entriesOf(folder.filePath("a folder.png")).isEmpty());
}

TEST(PictureFiles, APdfIsOnePageOfThePicturesSizeWithItsTextAsText)
{
    LabelForm form;
    form.show();
    for (const qreal ratio : {1.0, 2.0, 4.0}) {
        SCOPED_TRACE(ratio);
        const QByteArray pdf = pdfFile(recordPicture(form, ratio), QStringLiteral("Přechod")).bytes;
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b")), 1);
        // 200 x 100 pixels at 96 to the inch are 150 x 75 points.
        const QSizeF page = pageOf(pdf);
        EXPECT_NEAR(page.width(), 150, 1);
        EXPECT_NEAR(page.height(), 75, 1);
        EXPECT_TRUE(pdf.contains("/FontFile2")) << "the label's face is embedded, its text is text";
        EXPECT_FALSE(pdf.contains("/DCTDecode")) << "a bitmap compressed with loss";
    }
}

// On a device of any resolution, such as a printer's page: the picture of
// 200 x 100 fitted to 900 x 300 device pixels is 600 x 300, centred across.
TEST(PictureFiles, APictureIsFittedToTheAreaOfADeviceOfAnyResolution)
{
    LabelForm form;
    form.show();
    const PictureRecording recording = recordPicture(form, 3);
    for (const int dotsPerInch : {96, 300, 1200}) {
        SCOPED_TRACE(dotsPerInch);
        QImage page(1000, 400, QImage::Format_RGB32);
        page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.translate(50, 50);
        drawFitted(recording, painter, QSizeF(900, 300));
        painter.end();
        // The panel, 10 pixels in from each edge of the picture: 30 pixels at 3 to 1.
        const QRect red = redArea(page);
        EXPECT_NEAR(red.left(), 50 + 150 + 30, 1);
        EXPECT_NEAR(red.top(), 50 + 30, 1);
        EXPECT_NEAR(red.width(), 540, 2);
        EXPECT_NEAR(red.height(), 240, 2);
    }
}

TEST(PictureFiles, APrintFitsThePictureToThePage)
{
    LabelForm form;
    form.show();
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printFitted(recordPicture(form, 3), printer);
    const QByteArray pdf = contentsOf(folder.filePath("printed.pdf"));
    const QSizeF page = pageOf(pdf);
    EXPECT_NEAR(page.width(), 842, 1) << "A4 across";
    EXPECT_NEAR(page.height(), 595, 1);
    EXPECT_TRUE(pdf.contains("/FontFile2"));
}
