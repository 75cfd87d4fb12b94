#include "tests/support/WindowFixture.h"

#include "translations/Language.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

void WindowTest::SetUp()
{
    form = std::make_unique<TForm1>();
    // Shown and active, as the program's window is after its start, on every
    // platform: the offscreen one activates a shown window by itself, an X
    // server without a window manager only when asked.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::TearDown()
{
    form.reset();
}

QImage WindowTest::grabClient() const
{
    return form->client()->grab().toImage();
}

void EnglishWindowTest::SetUp()
{
    useLanguage(Language::English);
    WindowTest::SetUp();
}

void EnglishWindowTest::TearDown()
{
    WindowTest::TearDown();
    useLanguage(Language::Czech);
}

QMenu* ShownMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QWidget* ShownWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}
