/*
 * Builds a small window of components and reads it through Qt's accessibility interfaces, checking
 * what a screen reader would be told. One part looks at the state at rest: roles, names, and which
 * components the tree lists. The other part records the events sent while captions, descriptions
 * and the scroll bar's position change. The order matters there: the window is set up first and
 * the recorder created after it, so that the counts concern the steps of the test.
 */
#include "tests/support/AccessibilityEvents.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"

#include "tests/support/FixedPicture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <functional>

#include <vector>

namespace {

// Qt creates the interface on the first query, caches it and keeps ownership, so callers must not
// delete the result. It is null for an object that has no interface.
QAccessibleInterface* interfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Walks the tree as a screen reader does, by count and index, so the result shows both which
// components are listed and in which order. The container itself must have an interface.
std::vector<QObject*> listedChildren(QObject* container)
{
    std::vector<QObject*> children;
    QAccessibleInterface* parent = interfaceOf(container);
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->child(i)->object());
    return children;
}

// A form with one of each kind of component: a picture with a name and one
// without, a panel with a label, a paint box and a scroll bar, and a panel
// holding nothing but an unnamed picture.
struct SmallForm {
    SmallForm()
    {
        form.setWindowTitle("Okno");
        // Both pictures get the same image, so that the name alone decides which of them counts as
        // decoration.
        named->setPicture(always(QImage(4, 4, QImage::Format_RGB32)), false);
        named->setAccessibleName("Graf");
        decoration->setPicture(always(QImage(4, 4, QImage::Format_RGB32)), false);
        // No member points to this picture, because the tests only look at its effect on the panel
        // that holds it.
        new Picture(decorationOnly);
        label->setCaption("Popis");
    }

    // Members are initialised in the order of their declaration, before the constructor's body
    // runs. The form must therefore stay first, and each panel must stand above the components
    // placed on it.
    Form form;
    Picture* named = new Picture(form.client());
    Picture* decoration = new Picture(form.client());
    Panel* panel = new Panel(form.client(), Qt::white, 0);
    Label* label = new Label(panel);
    PaintBox* paintBox = new PaintBox(panel);
    ScrollBar* scrollBar = new ScrollBar(panel, -30, 8);
    Panel* decorationOnly = new Panel(form.client(), Qt::white, 0);
};

} // namespace

TEST(Accessibility, RolesAndNamesOfTheComponents)
{
    SmallForm small;
    struct Row {
        const char* component;
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    const Row rows[] = {
        {"form", &small.form, QAccessible::Window, "Okno"},
        {"named picture", small.named, QAccessible::Graphic, "Graf"},
        {"label", small.label, QAccessible::StaticText, "Popis"},
        {"paint box", small.paintBox, QAccessible::Graphic, ""},
        {"scroll bar", small.scrollBar, QAccessible::ScrollBar, ""},
    };
    for (const Row& row : rows) {
        QAccessibleInterface* accessible = interfaceOf(row.object);
        // Ends the test here when there is no interface, since the next lines would dereference
        // null.
        ASSERT_NE(accessible, nullptr) << row.component;
        EXPECT_EQ(accessible->role(), row.role) << row.component;
        EXPECT_EQ(accessible->text(QAccessible::Name), row.name) << row.component;
    }

    // The name is asked for again after the change: it has to follow the caption rather than stay
    // as it was at the first query.
    small.label->setCaption("Nový popis");
    EXPECT_EQ(interfaceOf(small.label)->text(QAccessible::Name), "Nový popis");
}

TEST(Accessibility, DecorationIsLeftOutOfTheTree)
{
    SmallForm small;
    EXPECT_EQ(listedChildren(small.form.client()), (std::vector<QObject*>{small.named, small.panel}))
        << "neither the unnamed picture nor the panel holding only one is listed";
    EXPECT_EQ(listedChildren(small.panel), (std::vector<QObject*>{small.label, small.paintBox, small.scrollBar}));
    QAccessibleInterface* client = interfaceOf(small.form.client());
    // Indexes count listed children only. The unnamed picture was created between the other two
    // but takes no place, so the panel has index 1, not 2.
    EXPECT_EQ(client->indexOfChild(interfaceOf(small.panel)), 1);
    EXPECT_EQ(client->indexOfChild(interfaceOf(small.decoration)), -1);
    // With two children listed the valid indexes are 0 and 1, and one past the end gives null.
    EXPECT_EQ(client->child(2), nullptr);

    // Components of a window that is not shown are invisible anyway. Only after this call does the
    // invisible state say something about decoration.
    small.form.show();
    EXPECT_TRUE(interfaceOf(small.decoration)->state().invisible) << "a screen reader skips it even when reached";
    EXPECT_FALSE(interfaceOf(small.named)->state().invisible);

    // A name turns decoration into content at once: the picture joins the tree at its place in the
    // order of creation, between the named picture and the panel.
    small.decoration->setAccessibleName("Elektron");
    EXPECT_EQ(listedChildren(small.form.client()),
              (std::vector<QObject*>{small.named, small.decoration, small.panel}));
    EXPECT_FALSE(interfaceOf(small.decoration)->state().invisible);
}

TEST(Accessibility, ScreenReaderHearsOnlyRealChangesOfNamesAndDescriptions)
{
    SmallForm small;
    AccessibilityEvents events;

    small.label->setCaption("Jiný popis");
    // The same text a second time is no change, so the count below stays at one.
    small.label->setCaption("Jiný popis");
    EXPECT_EQ(events.count(QAccessible::NameChanged, small.label), 1);

    describe(small.paintBox, "Stav");
    describe(small.paintBox, "Stav");
    EXPECT_EQ(small.paintBox->accessibleDescription(), "Stav");
    EXPECT_EQ(interfaceOf(small.paintBox)->text(QAccessible::Description), "Stav");
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, small.paintBox), 1);
}

TEST(Accessibility, ScrollBarValueMovesThePositionLikeTheUserWhileEnabled)
{
    SmallForm small;
    std::vector<int> changes;
    // Collects every position at which the handler runs, which shows whether a change took the
    // same path as one made by the user.
    small.scrollBar->onChange = [&] { changes.push_back(small.scrollBar->position()); };
    QAccessibleValueInterface* value = interfaceOf(small.scrollBar)->valueInterface();
    ASSERT_NE(value, nullptr);
    // No unit has been set for this bar, so the values are its plain positions and the smallest
    // step is one position.
    EXPECT_EQ(value->minimumValue().toInt(), -30);
    EXPECT_EQ(value->maximumValue().toInt(), 8);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    AccessibilityEvents events;

    small.scrollBar->setEnabled(false);
    value->setCurrentValue(-15.0);
    EXPECT_EQ(small.scrollBar->position(), 0) << "a disabled bar ignores a screen reader as it ignores the user";
    EXPECT_TRUE(changes.empty());

    small.scrollBar->setEnabled(true);
    value->setCurrentValue(-15.0);
    EXPECT_EQ(small.scrollBar->position(), -15);
    EXPECT_EQ(value->currentValue().toInt(), -15);
    EXPECT_EQ(interfaceOf(small.scrollBar)->text(QAccessible::Value), "-15");
    // Only the last entry is compared, because the bar may call the handler at positions on the
    // way from 0 to -15 too.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), -15);
    // The recorder was running during the disabled attempt as well, so a count of one also shows
    // that the attempt announced nothing.
    EXPECT_EQ(events.count(QAccessible::ValueChanged, small.scrollBar), 1);
}

// A jump, however it comes, is one announcement of each kind: the handler
// runs at every position on the way and changes a name and two descriptions
// each time, yet a screen reader hears each once, after the last position,
// with the last texts; a text that ends where it began is not announced.
TEST(Accessibility, JumpIsAnnouncedOnceInTheBarsUnit)
{
    SmallForm small;
    // Ten positions make one unit: position -30 is read as -3.0 and position 8 as 0.8, and a
    // written value of -1.2 leads to position -12.
    small.scrollBar->positionsPerUnit = 10;
    small.scrollBar->speak = [](int position) { return QString::number(position / 10.0) + " V"; };
    const QString unchanging = "stejný popis";
    describe(small.named, unchanging);
    AccessibilityEvents events;
    qsizetype heardDuringTheWalk = 0;
    small.scrollBar->onChange = [&] {
        const int p = small.scrollBar->position();
        // Adds up the events already recorded each time the handler runs. One announcement before
        // the last position would make the sum differ from zero.
        heardDuringTheWalk += events.all().size();
        small.label->setCaption(QString("Napětí %1").arg(p));
        describe(small.scrollBar, QString("popis %1").arg(p));
        describe(small.paintBox, QString("obraz %1").arg(p));
        describe(small.named, p == -12 || p == 8 ? unchanging : "jiný popis");
    };

    QAccessibleValueInterface* value = interfaceOf(small.scrollBar)->valueInterface();
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -3.0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);

    using Event = AccessibilityEvents::Event;
    // The expected order is part of the check: the name first, then the descriptions in the order
    // the handler sets them, and the value last, in the words of speak.
    const auto heard = [&](int p) {
        return std::vector<Event>{{QAccessible::NameChanged, small.label, QString("Napětí %1").arg(p)},
                                  {QAccessible::DescriptionChanged, small.scrollBar, QString("popis %1").arg(p)},
                                  {QAccessible::DescriptionChanged, small.paintBox, QString("obraz %1").arg(p)},
                                  {QAccessible::ValueChanged, small.scrollBar, QString::number(p / 10.0) + " V"}};
    };
    struct Row {
        const char* name;
        std::function<void()> jump;
        int expected;
        int unchangingAnnounced; // the picture's description begins or ends elsewhere
    };
    // The rows build on each other, so their order matters. The picture's description starts as
    // the unchanging text and has it again at -12 and at 8, so the first two jumps announce
    // nothing. From 8 to -30 it ends different, which is one event. From -30 to 5 it passes -12
    // but begins and ends with the other text, so again none.
    const Row rows[] = {
        {"screen reader's value", [&] { value->setCurrentValue(-1.2); }, -12, 0},
        {"End", [&] { QTest::keyClick(small.scrollBar, Qt::Key_End); }, 8, 0},
        {"Home", [&] { QTest::keyClick(small.scrollBar, Qt::Key_Home); }, -30, 1},
        {"position written", [&] { small.scrollBar->setPosition(5); }, 5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        heardDuringTheWalk = 0;
        row.jump();
        EXPECT_EQ(small.scrollBar->position(), row.expected);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), row.expected / 10.0);
        EXPECT_EQ(heardDuringTheWalk, 0);
        std::vector<Event> all(events.all().begin(), events.all().end());
        // The picture's events differ from row to row and are counted separately below, so they
        // are taken out before the full list is compared.
        std::erase_if(all, [&](const Event& e) { return e.object == small.named; });
        EXPECT_EQ(all, heard(row.expected));
        EXPECT_EQ(events.count(QAccessible::DescriptionChanged, small.named), row.unchangingAnnounced)
            << "only a description that ends elsewhere than it began";
    }
}
