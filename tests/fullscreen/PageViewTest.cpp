// The window as a web page shows it (Form::showAsPage), on a screen of
// 1920 x 1080 standing for a large browser page: the client area at its own
// size on the page itself, centred on white, pixel for pixel as the window
// shows it; scaled down uniformly in a view where the page is smaller, and
// back on the page where it grows again; kept there by F11 and Esc. At every
// ratio a browser's zoom gives, its corner is on a whole device pixel.

#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"

#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The window's client area, which the page shows.
constexpr QSize ClientSize(903, 615);

class PageViewTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->showAsPage();
        QApplication::processEvents();
    }

    QGraphicsView* view() const { return form->scalingView(); }

    // Where the client area's corner shows on the page, centred.
    static QPoint centred(QSize page) { return QPoint((page.width() - 903) / 2, (page.height() - 615) / 2); }

    // The page's pixels where the client area shows, at ratio 1, and whether
    // all pixels around it are white.
    QImage clientOnPage(bool* whiteAround = nullptr) const
    {
        QImage page = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect client(centred(page.size()), ClientSize);
        const QImage shown = page.copy(client);
        if (whiteAround) {
            QPainter(&page).fillRect(client, Qt::white);
            QImage white(page.size(), QImage::Format_RGB32);
            white.fill(Qt::white);
            *whiteAround = page == white;
        }
        return shown;
    }

    // A click where a component shows on the page.
    void clickOnPage(QWidget* component) const
    {
        const QPoint onPage = component->mapTo(form.get(), component->rect().center());
        QWidget* hit = form->childAt(onPage);
        ASSERT_EQ(hit, component);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form.get(), onPage));
    }

    static QImage golden(const char* name)
    {
        QImage image(QStringLiteral(PN_GOLDEN_DIR "/%1.png").arg(QLatin1StringView(name)));
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Whether the page shows the golden picture; where not, how many pixels
    // differ and where, and the page's picture in the build tree.
    testing::AssertionResult showsGolden(const char* name) const
    {
        const QImage actual = clientOnPage();
        const QImage wanted = golden(name);
        if (actual == wanted)
            return testing::AssertionSuccess();
        QRect area;
        int count = 0;
        for (int y = 0; y < std::min(actual.height(), wanted.height()); ++y) {
            for (int x = 0; x < std::min(actual.width(), wanted.width()); ++x) {
                if (actual.pixel(x, y) != wanted.pixel(x, y)) {
                    area |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        const QString path = QStringLiteral(PN_GOLDEN_MISMATCH_DIR "/page_%1.actual.png").arg(QLatin1StringView(name));
        QDir().mkpath(QStringLiteral(PN_GOLDEN_MISMATCH_DIR));
        actual.save(path);
        return testing::AssertionFailure() << "the page differs from the golden picture " << name << " in " << count
                                           << " pixels within (" << area.x() << ", " << area.y() << ") "
                                           << area.width() << " x " << area.height() << "; " << path.toStdString();
    }
};

TEST_F(PageViewTest, ShowsTheClientAreaAtItsSizeCentredAsTheWindowShowsIt)
{
    EXPECT_EQ(view(), nullptr) << "no view while the page has room";
    EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(form->client()->parentWidget(), form.get());
    EXPECT_EQ(form->client()->geometry(), QRect(centred(QSize(1920, 1080)), ClientSize));
    bool white = false;
    EXPECT_TRUE(showsGolden("start"));
    clientOnPage(&white);
    EXPECT_TRUE(white) << "the page around the client area is white";

    // A click on START where the button shows on the page; the formed junction
    // as the window shows it.
    clickOnPage(form->Button1);
    QTest::mouseMove(form.get(), QPoint(1900, 1060));
    EXPECT_EQ(form->State.Started, 1);
    TickFormation(*form, 7);
    QApplication::processEvents();
    EXPECT_TRUE(showsGolden("formation_tick_7"));

    // F11 and Esc leave the page as it is.
    for (Qt::Key key : {Qt::Key_F11, Qt::Key_Escape}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(form->inFullScreenView());
        EXPECT_EQ(view(), nullptr);
        EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1080));
    }
}

TEST_F(PageViewTest, ScalesTheClientAreaDownUniformlyToFitASmallerPage)
{
    // The junction formed, the keyboard on the scroll bar.
    clickOnPage(form->Button1);
    TickFormation(*form, 7);
    form->ScrollBar1->setFocus();
    ASSERT_TRUE(form->ScrollBar1->hasFocus());

    // A small tablet's page of 1024 x 500 under the browser's bars: the
    // height decides.
    form->setGeometry(0, 0, 1024, 500);
    QApplication::processEvents();
    ASSERT_NE(view(), nullptr);
    const qreal scale = 500.0 / ClientSize.height();
    EXPECT_DOUBLE_EQ(view()->transform().m11(), scale);
    EXPECT_DOUBLE_EQ(view()->transform().m22(), scale);
    const QPointF corner = view()->mapFromScene(QPointF(0, 0));
    EXPECT_NEAR(corner.x(), (1024 - ClientSize.width() * scale) / 2, 1.0);
    EXPECT_EQ(corner.y(), 0);
    EXPECT_EQ(corner.x(), std::floor(corner.x())) << "the client area's corner on a whole pixel";
    EXPECT_TRUE(form->ScrollBar1->hasFocus());

    // Turned back to a large page: on the page itself again, centred, the
    // keyboard still on the scroll bar, and the screen reader finds the
    // components under the window in both.
    form->setGeometry(0, 0, 1280, 720);
    QApplication::processEvents();
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(form->client()->geometry(), QRect(centred(QSize(1280, 720)), ClientSize));
    EXPECT_TRUE(form->ScrollBar1->hasFocus());
    EXPECT_EQ(clientOnPage(), form->picture(1).convertToFormat(QImage::Format_RGB32));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->ScrollBar1);
    QAccessibleInterface* window = bar;
    while (window && window->role() != QAccessible::Window)
        window = window->parent();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->object(), form.get());
}

// A browser's zoom gives the page ratios from 0,5 to 3, as floats such as
// 1.100000023841858: the client area's corner on a whole device pixel, as
// near the middle of the page as that allows.
TEST_F(PageViewTest, PutsTheClientAreaOnAWholeDevicePixelAtEveryZoom)
{
    struct Zoom {
        qreal ratio;
        QSize page;
        QPoint corner;
    };
    const Zoom zooms[] = {
        {0.5, {1280, 720}, {188, 52}},
        {0.8, {1280, 720}, {190, 50}},
        {0.9, {1280, 720}, {190, 50}},
        {0.8999999761581421, {1280, 720}, {190, 50}},
        {1.1, {1280, 720}, {190, 50}},
        {1.100000023841858, {1280, 720}, {190, 50}},
        {1.100000023841858, {1366, 641}, {230, 10}},
        {1.25, {1280, 720}, {188, 52}},
        {1.3333333730697632, {1280, 720}, {189, 51}},
        {1.75, {1280, 720}, {188, 52}},
        {3, {1280, 720}, {188, 52}},
    };
    QScreen* screen = form->screen();
    const auto unzoomed = qScopeGuard([screen] { QHighDpiScaling::setScreenFactor(screen, 1); });
    for (const Zoom& zoom : zooms) {
        SCOPED_TRACE(testing::Message() << "ratio " << zoom.ratio << ", page " << zoom.page.width() << " x "
                                        << zoom.page.height());
        // A zoom changes the page's size in its pixels with the ratio.
        QHighDpiScaling::setScreenFactor(screen, zoom.ratio);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Qt 6.6 and later keep a window's ratio until they are told it changed.
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(
            form->windowHandle());
#endif
        form->setGeometry(QRect(QPoint(), zoom.page + QSize(1, 1)));
        form->setGeometry(QRect(QPoint(), zoom.page));
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(form->windowHandle()->devicePixelRatio(), zoom.ratio);
        EXPECT_EQ(view(), nullptr);
        EXPECT_EQ(form->client()->pos(), zoom.corner);
    }
}

} // namespace
