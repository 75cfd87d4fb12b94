#include "tests/support/WindowFixture.h"

#include "translations/Language.h"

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
