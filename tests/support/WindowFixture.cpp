#include "tests/support/WindowFixture.h"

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
