// Ctrl+P of the Windows program, whose Qt has no print support: the picture
// goes to a PDF in the temporary folder, which the system's viewer opens.

#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Takes the address the program asks the system to open, in place of the
// system's viewer.
class Viewer : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(WindowTest, CtrlPOpensThePdfOfThePictureInTheSystemsViewer)
{
    Viewer viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    FormJunction(*form);
    StepScrollBarTo(*form, -15);
    // A message in place of the viewer is a failure; it is read and closed.
    QString told;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->close();
        }
    });
    poll.start(50);
    // Twice: the viewer may still hold the first file.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    poll.stop();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();

    ASSERT_EQ(viewer.opened.size(), 2);
    const QStringList names = {"pn-prechod-minus-1-5-V.pdf", "pn-prechod-minus-1-5-V-2.pdf"};
    for (int i = 0; i < 2; ++i) {
        const QFileInfo pdf(viewer.opened.at(i).toLocalFile());
        EXPECT_EQ(pdf.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_EQ(pdf.fileName(), names.at(i));
        QFile file(pdf.absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
        const QByteArray contents = file.readAll();
        EXPECT_TRUE(contents.startsWith("%PDF-"));
        EXPECT_TRUE(contents.contains("/FontFile2")) << "the text as text";
        file.close();
        EXPECT_TRUE(file.remove());
    }
}

} // namespace

#include "PrintViaViewerTest.moc"
