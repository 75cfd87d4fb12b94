#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

// A form of 200 x 100 pixels with one label.
class LabelForm : public Form {
public:
    LabelForm()
    {
        auto* label = new Label(client());
        label->move(10, 10);
        label->setCaption(QStringLiteral("Vnější napětí"));
        placeWindow(0, 0, QSize(200, 100));
    }
};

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

    struct Row {
        const char* name;
        QString path;
        bool written;
    };
    const Row rows[] = {
        {"a new file", folder.filePath("new.png"), true},
        {"over an existing file", existing, true},
        {"into a folder that does not exist", folder.filePath("missing/new.png"), false},
        {"below a file", folder.filePath("a file/new.png"), false},
        {"over a folder", folder.filePath("a folder.png"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString failure = writeWhole(row.path, "new contents");
        EXPECT_EQ(failure.isEmpty(), row.written) << failure.toStdString();
        if (row.written) {
            EXPECT_EQ(contentsOf(row.path), "new contents");
        }
    }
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
        const QByteArray pdf = pdfFile(recordPicture(form, ratio), QStringLiteral("Přechod"));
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
