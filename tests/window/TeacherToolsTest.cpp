// The teacher's tools of the real window: copy, save and print its picture,
// the context menu, pause and help, on their keys, in Czech and in English.

#include "tests/support/AccessibilityEvents.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#ifdef QT_PRINTSUPPORT_LIB
#include <QPrintDialog>
#include <QPrinter>
#endif
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// PN_GOLDEN_DIR has to be defined by the build as a string literal, because QStringLiteral takes
// nothing else.
const QString goldenFolder = QStringLiteral(PN_GOLDEN_DIR);

// A key as the user presses it: to the widget that has the keyboard in the
// window. (Offscreen, a window is not made active again by itself when a
// dialog over it closes, as a desktop does.)
void press(TForm1& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A failed ASSERT leaves this function alone: the key is not sent, and the calling test goes
    // on.
    if (!form.isActiveWindow()) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Runs `answer` on the modal dialog of type Dialog once the window opens it:
// call before the key that opens it. Fails the test where none opens.
template <typename Dialog>
void whenOpened(std::function<void(Dialog*)> answer)
{
    // The timer is on the heap because this function returns before the dialog exists. It fires
    // from the event loop that the open dialog runs, while the test itself is still inside the key
    // press.
    auto* poll = new QTimer;
    // The count lives as long as the lambda that shares it, and the lambda can raise it through
    // the pointer although its own captures are const.
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            // The poll stops before the answer runs, since an answer may start another event loop,
            // in which a live timer would answer the same dialog again. The deferred deletion
            // waits until control is back in the outer loop, so the lambda outlives its own call.
            poll->stop();
            answer(dialog);
        } else if (++*waited > 500) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no dialog opened";
        }
    });
    poll->start(10);
}

QImage golden(const char* state)
{
    // Pictures are brought to RGB32 on both sides of a comparison, because QImage's == takes
    // images of different formats as unequal even where their pixels agree.
    QImage image(goldenFolder + "/x2/" + state + ".png");
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage imageFile(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Whether any button of the dialog reads the text, as Qt's own dialogs write it.
bool hasButton(const QWidget* dialog, const QString& text)
{
    // The text is compared whole, with the ampersand that marks the shortcut letter, so a caller
    // passes "&Uložit" and not "Uložit".
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return true;
    }
    return false;
}

// The bar counts tenths of a volt: position -15 is -1,5 V, which is why the tests that start here
// compare with the golden picture minus_1_5_V.
void reachMinus15(TForm1& form)
{
    FormJunction(form);
    StepScrollBarTo(form, -15);
}

class TeacherToolsTest : public WindowTest {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the files of another, and the
    // folder is removed together with the fixture.
    QTemporaryDir folder;
};

TEST_F(TeacherToolsTest, CtrlCCopiesThePictureAtTwiceItsSize)
{
    reachMinus15(*form);
    press(*form, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // Twice the picture's size of 903 by 615 pixels.
    EXPECT_EQ(copied.size(), QSize(1806, 1230));
    EXPECT_TRUE(copied == golden("minus_1_5_V")) << "the clipboard does not hold the picture of -1,5 V";
    EXPECT_TRUE(IsInState(*form, WindowState::Biased));
}

TEST_F(TeacherToolsTest, CtrlSSavesPngOrPdfWhereTheUserConfirms)
{
    reachMinus15(*form);
    struct Row {
        const char* name;
        QString file;       // as typed; empty: the dialog cancelled
        QString written;    // the file that must then hold the picture
        QByteArray start;   // how the file starts
    };
    // The third row types no ending and expects .png, the first of the two filters the dialog
    // offers. In "\x89PNG" the escape ends after 89, as P is no hexadecimal digit.
    const Row rows[] = {
        {"png", "lesson.png", "lesson.png", "\x89PNG"},
        {"pdf", "lesson.pdf", "lesson.pdf", "%PDF-"},
        {"no ending: the type chosen", "worksheet", "worksheet.png", "\x89PNG"},
        {"cancelled", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString offered;
        // The answer must be set up before the key is pressed, because the press does not come
        // back while the dialog is open. It hands the offered name out through a captured local,
        // which is checked after the press.
        whenOpened<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Uložit obrázek");
            EXPECT_EQ(dialog->nameFilters(), QStringList({"Obrázek PNG (*.png)", "Dokument PDF (*.pdf)"}));
            EXPECT_TRUE(hasButton(dialog, "&Uložit")) << "Qt's own texts in Czech";
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            if (row.file.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(folder.filePath(row.file));
            // QFileDialog declares accept() protected, so it is called through QDialog, where it
            // is public. The call is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        // The rows share one folder, which by the last row holds the files of the earlier ones. A
        // cancelled save is therefore checked against a list taken just before the key, not
        // against an empty folder.
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        press(*form, Qt::Key_S, Qt::ControlModifier);
        // The voltage is spelled out without sign or comma, so -1,5 V gives minus-1-5-V. The
        // cancelled row checks the offered name too.
        EXPECT_EQ(offered.toStdString(), "pn-prechod-minus-1-5-V.png");
        if (row.written.isEmpty()) {
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before) << "written without a confirmation";
            continue;
        }
        QFile saved(folder.filePath(row.written));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << row.written.toStdString();
        // Five bytes take in the whole of "%PDF-" and one byte more than the PNG mark, hence
        // startsWith and not equality.
        EXPECT_TRUE(saved.read(5).startsWith(row.start));
        // A PNG can be read back and compared pixel by pixel with the golden picture; for the PDF
        // the test goes by its first bytes.
        if (row.start.startsWith("\x89PNG")) {
            EXPECT_TRUE(imageFile(saved.fileName()) == golden("minus_1_5_V"));
        }
    }
    EXPECT_TRUE(IsInState(*form, WindowState::Biased));
}

// Qt's file dialog would keep its history among Qt's settings of the user;
// the program keeps none: a save leaves the user's settings as it found them,
// none where there were none, and another program's as they were.
TEST_F(TeacherToolsTest, ASaveWritesNothingButThePicture)
{
    reachMinus15(*form);
    QTemporaryDir configuration;
    const QString userSettings = configuration.filePath("config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings);
    const auto save = [&](const QString& name) {
        whenOpened<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(folder.filePath(name));
            static_cast<QDialog*>(dialog)->accept();
        });
        press(*form, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    };

    save("first.png");
    EXPECT_EQ(QDir(configuration.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString(),
              "")
        << "the save dialog wrote settings";

    // Another Qt program's dialog settings, as that program left them.
    {
        QSettings other(QSettings::UserScope, QStringLiteral("QtProject"));
        other.setValue("FileDialog/lastVisited", "file:///home/teacher/worksheets");
        other.setValue("FileDialog/history", QStringList{"file:///home/teacher"});
    }
    const auto contents = [] {
        const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        QStringList all;
        for (const QString& key : settings.allKeys())
            all << key + '=' + settings.value(key).toStringList().join(u',');
        return all.join(u'\n').toStdString();
    };
    const std::string before = contents();
    save("second.png");
    EXPECT_EQ(contents(), before);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST_F(TeacherToolsTest, AFailedSaveSaysSoAndLosesNothing)
{
    reachMinus15(*form);
    // This file serves twice: its path stands where a folder is needed in the second name, and its
    // contents show afterwards whether the failed save touched it.
    QFile blocker(folder.filePath("notes.txt"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("kept");
    blocker.close();
    // Each name lies in a folder that cannot hold it: one that does not
    // exist, and a file where the folder should be.
    for (const QString& name : {folder.filePath("missing/lesson.png"), folder.filePath("notes.txt/lesson.png")}) {
        SCOPED_TRACE(name.toStdString());
        QString told;
        whenOpened<QFileDialog>([&](QFileDialog* dialog) {
            // The wait for the message is started while the file dialog is still open, as accept()
            // leads straight to the message. Until then the cast to QMessageBox gives null for the
            // file dialog, and the poll goes on.
            whenOpened<QMessageBox>([&](QMessageBox* box) {
                told = box->text();
                box->accept();
            });
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        });
        press(*form, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(told.startsWith("Obrázek se nepodařilo uložit do souboru ")) << told.toStdString();
        // section with -2 keeps the last two parts of the path, such as missing/lesson.png. The
        // colon after them shows that something more, the reason, is meant to follow the name.
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(name.section(u'/', -2)) + ": ")) << told.toStdString();
    }
    // AllEntries lists folders as well, so a folder "missing" created on the way would fail the
    // test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"notes.txt"});
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "kept");
    EXPECT_TRUE(IsInState(*form, WindowState::Biased));
}

// The lesson goes on behind the dialog; what is saved is the picture of the
// moment the key was pressed.
TEST_F(TeacherToolsTest, ThePictureSavedIsTheOneTheKeyAskedFor)
{
    FormJunction(*form);
    // With the window paused its own timer adds no ticks while the dialog is open, and TickCurrent
    // alone moves the phase: five ticks before the key and one behind the dialog make the 6
    // expected at the end, while the file must show tick 5.
    press(*form, Qt::Key_P);
    StepScrollBarTo(*form, 8);
    TickCurrent(*form, 5);
    whenOpened<QFileDialog>([&](QFileDialog* dialog) {
        TickCurrent(*form, 1);
        dialog->selectFile(folder.filePath("tick5.png"));
        static_cast<QDialog*>(dialog)->accept();
    });
    press(*form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(imageFile(folder.filePath("tick5.png")) == golden("plus_0_8_V_tick_5"));
    EXPECT_EQ(form->State.FlowPhase, 6);
}

#ifdef QT_PRINTSUPPORT_LIB
TEST_F(TeacherToolsTest, CtrlPPrintsThePictureOnThePrinterChosen)
{
    reachMinus15(*form);
    const QString printed = folder.filePath("printed.pdf");
    whenOpened<QPrintDialog>([&](QPrintDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Tisk obrázku");
        EXPECT_TRUE(hasButton(dialog, "&Tisk")) << "Qt's own texts in Czech";
        EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        // Qt's dialog lists "Print to File (PDF)" after the printers set up
        // on the machine, and names the file in its field "filename".
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* file = dialog->findChild<QLineEdit*>("filename");
        ASSERT_TRUE(printers && file);
        // Choosing the last entry makes the test independent of how many printers the machine has.
        printers->setCurrentIndex(printers->count() - 1);
        file->setText(printed);
        static_cast<QDialog*>(dialog)->accept();
    });
    press(*form, Qt::Key_P, Qt::ControlModifier);
    QFile pdf(printed);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray contents = pdf.readAll();
    EXPECT_TRUE(contents.startsWith("%PDF-"));
    // A PDF keeps an embedded TrueType font under the key /FontFile2, which a page holding just a
    // bitmap of the window would not have.
    EXPECT_TRUE(contents.contains("/FontFile2")) << "the text printed as text";
}

#endif

// Right clicks on every kind of component and on the panels between them.
TEST_F(TeacherToolsTest, ARightClickAnywhereOpensTheContextMenu)
{
    FormJunction(*form);
    const std::vector<std::pair<const char*, QWidget*>> places = {
        {"band diagram", form->PaintBox1}, {"electron", form->Image1},     {"label", form->Label1},
        {"button", form->Button1},         {"scroll bar", form->ScrollBar1}, {"control panel", form->Panel2},
        {"circuit", form->Image56},        {"graph", form->PaintBox2},     {"client area", form->client()},
    };
    for (const auto& [name, widget] : places) {
        SCOPED_TRACE(name);
        QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(3, 3));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(widget, &event);
        QMenu* menu = ShownMenu();
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text() + " | " + action->shortcut().toString(QKeySequence::NativeText);
        EXPECT_EQ(items, QStringList({"Kopírovat obrázek | Ctrl+C", "Uložit obrázek… | Ctrl+S", "Tisknout… | Ctrl+P",
                                      "Celá obrazovka | F11", "Nápověda | F1"}));
        menu->hide();
    }
    EXPECT_EQ(form->ScrollBar1->position(), 0) << "a right click moved the bar";
    EXPECT_TRUE(IsInState(*form, WindowState::Biased));

    // A command of the menu does what its key does.
    QApplication::clipboard()->clear();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), form->PaintBox1->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(form->PaintBox1, &event);
    QMenu* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    // The pointer moved onto the first command, as a hand moves it (a menu
    // takes no click from a pointer that has not moved since it opened), and
    // clicked there.
    const QPoint first = menu->actionGeometry(menu->actions().at(0)).center();
    for (int step = 8; step >= 0; --step)
        QTest::mouseMove(menu, first + QPoint(step, 0));
    QTest::mouseClick(menu, Qt::LeftButton, {}, first);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1806, 1230));
}

// What a screen reader finds in the menu: an item for each command.
TEST_F(TeacherToolsTest, TheScreenReaderFindsTheCommandsAsMenuItems)
{
    AccessibilityEvents events;
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), form->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(form->Button1, &event);
    QMenu* shown = ShownMenu();
    ASSERT_NE(shown, nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(shown);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        EXPECT_EQ(menu->child(i)->role(), QAccessible::MenuItem);
        items << menu->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(items, QStringList({"Kopírovat obrázek", "Uložit obrázek…", "Tisknout…", "Celá obrazovka", "Nápověda"}));
    shown->hide();
}

TEST_F(TeacherToolsTest, PauseStopsTheFormationWhereItIsAndTheSameKeyGoesOn)
{
    AccessibilityEvents events;
    ClickButton1(*form);
    for (int key : {Qt::Key_P, Qt::Key_Pause}) {
        SCOPED_TRACE(key == Qt::Key_P ? "P" : "Pause");
        press(*form, key);
        ASSERT_EQ(form->windowTitle(), "P-N přechod – pozastaveno");
        EXPECT_EQ(events.count(QAccessible::NameChanged, form.get()), 1) << "a screen reader hears the pause";
        const int level = form->State.BandLevel;
        QTest::qWait(700);
        EXPECT_EQ(form->State.BandLevel, level) << "the formation went on while paused";
        EXPECT_TRUE(IsInState(*form, WindowState::Forming));

        events.clear();
        press(*form, key);
        EXPECT_EQ(form->windowTitle(), "P-N přechod");
        EXPECT_EQ(events.count(QAccessible::NameChanged, form.get()), 1) << "a screen reader hears the end";
        events.clear();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State.BandLevel < level; }, 1000)) << "it did not go on";
    }
}

TEST_F(TeacherToolsTest, WhilePausedTheBarAndStartStopWorkButNothingMovesByItself)
{
    FormJunction(*form);
    StepScrollBarTo(*form, 6);
    press(*form, Qt::Key_P);
    // The bar starts the current: the state says so, the strips stand still.
    StepScrollBarTo(*form, 8);
    EXPECT_TRUE(IsInState(*form, WindowState::Conducting));
    QTest::qWait(300);
    EXPECT_EQ(form->State.FlowPhase, 0) << "the current ran while paused";
    // Going on runs what would be running by then.
    press(*form, Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->State.FlowPhase > 0; }, 1000));

    // STOP ends a pause, and START then forms the junction at its pace.
    press(*form, Qt::Key_P);
    ClickButton1(*form);
    EXPECT_EQ(form->windowTitle(), "P-N přechod");
    ClickButton1(*form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->State.BandLevel < FlatBandLevel; }, 1000));
}

TEST_F(TeacherToolsTest, F1OpensTheHelpWhichEscCloses)
{
    press(*form, Qt::Key_F1);
    QWidget* help = ShownWindow("Nápověda – P-N přechod");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* part : {"Pásový diagram", "Elektrony, díry a ionty", "Ochuzená vrstva", "Obvod",
                             "Voltampérová charakteristika", "Koncentrace nositelů náboje", "Klávesy a myš",
                             "Ctrl+C", "Ctrl+S", "Ctrl+P", "F11", "F1", "P, Pause", "Home, End", "Pravé tlačítko"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // A screen reader reads the whole text.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->textInterface(), nullptr);
    QAccessibleTextInterface* read = reader->textInterface();
    EXPECT_TRUE(read->text(0, read->characterCount()).contains("Ochuzená vrstva"));
    // The text wraps to a narrow window: no line runs past its edge.
    help->resize(320, 400);
    QApplication::processEvents();
    EXPECT_FALSE(browser->horizontalScrollBar()->isVisible());

    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_EQ(ShownWindow("Nápověda – P-N přechod"), nullptr);
}

using EnglishTeacherToolsTest = EnglishWindowTest;

TEST_F(EnglishTeacherToolsTest, TheToolsSpeakEnglish)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), form->PaintBox1->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(form->PaintBox1, &event);
    QMenu* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({"Copy picture", "Save picture…", "Print…", "Full screen", "Help"}));
    menu->hide();

    whenOpened<QFileDialog>([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save picture");
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "pn-prechod-before-start.png");
        EXPECT_TRUE(hasButton(dialog, "&Save"));
        dialog->reject();
    });
    press(*form, Qt::Key_S, Qt::ControlModifier);

    press(*form, Qt::Key_Pause);
    EXPECT_EQ(form->windowTitle(), "P-N junction – paused");
    press(*form, Qt::Key_F1);
    QWidget* help = ShownWindow("Help – P-N junction");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->findChild<QTextBrowser*>(), nullptr);
    EXPECT_TRUE(help->findChild<QTextBrowser*>()->toPlainText().contains("Depletion region"));
}

} // namespace
