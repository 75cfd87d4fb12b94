#include "tests/support/WindowFixture.h"

#include <QTest>

void WindowTest::SetUp()
{
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::TearDown()
{
    form.reset();
}

QImage WindowTest::grabClient() const
{
    return form->client()->grab().toImage();
}
