#include "toolkit/Accessibility.h"

#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/OneEvent.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"

#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

bool isDecoration(const QObject* object)
{
    if (const auto* picture = dynamic_cast<const Picture*>(object))
        return picture->accessibleName().isEmpty();
    if (dynamic_cast<const Panel*>(object)) {
        for (const QObject* child : object->children()) {
            if (child->isWidgetType() && !isDecoration(child))
                return false;
        }
        return true;
    }
    return false;
}

// The client area of a form and the panels: they list their components, decoration left out.
class Container : public QAccessibleWidget {
public:
    explicit Container(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    {
    }

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = listed();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(listed().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> listed() const
    {
        QList<QWidget*> children;
        for (QObject* child : widget()->children()) {
            if (child->isWidgetType() && !isDecoration(child))
                children.append(static_cast<QWidget*>(child));
        }
        return children;
    }
};

// A picture: an image while it has a name, otherwise decoration that a screen reader does not see.
class PictureImage : public QAccessibleWidget {
public:
    explicit PictureImage(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isDecoration(widget()))
            state.invisible = true;
        return state;
    }
};

// The scroll bar's value in its unit, which a screen reader may set like the
// user; a disabled bar ignores it.
class ScrollBarValue : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarValue(ScrollBar* scrollBar)
        : QAccessibleWidget(scrollBar, QAccessible::ScrollBar)
        , scrollBar_(scrollBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return scrollBar_->valueText();
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return scrollBar_->valueOf(scrollBar_->position()); }
    void setCurrentValue(const QVariant& value) override { scrollBar_->moveTo(scrollBar_->positionOf(value.toDouble())); }
    QVariant maximumValue() const override { return scrollBar_->valueOf(scrollBar_->maximum()); }
    QVariant minimumValue() const override { return scrollBar_->valueOf(scrollBar_->minimum()); }
    QVariant minimumStepSize() const override { return scrollBar_->valueOf(1); }

private:
    ScrollBar* scrollBar_;
};

// The form a widget belongs to, also while its client area is shown in the
// full-screen view, where the client area is a window of its own in a scene.
Form* formOf(const QWidget* widget)
{
    QWidget* window = widget->window();
    if (const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget()) {
        if (proxy->scene() && !proxy->scene()->views().isEmpty())
            window = proxy->scene()->views().front()->window();
    }
    return dynamic_cast<Form*>(window);
}

bool isClientArea(const QWidget* widget)
{
    const Form* form = formOf(widget);
    return form && form->client() == widget;
}

// The form's window. While a view scales the client area (the full-screen view, a
// small page) its one child is the client area, so that a screen reader finds the
// components as in the window.
class FormWindow : public QAccessibleWidget {
public:
    explicit FormWindow(Form* form)
        : QAccessibleWidget(form, QAccessible::Window)
        , form_(form)
    {
    }

    int childCount() const override { return form_->scalingView() ? 1 : QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (!form_->scalingView())
            return QAccessibleWidget::child(index);
        return index == 0 ? QAccessible::queryAccessibleInterface(form_->client()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!form_->scalingView())
            return QAccessibleWidget::indexOfChild(child);
        return child && child->object() == form_->client() ? 0 : -1;
    }

private:
    Form* form_;
};

// The client area: a container whose parent, while a view scales it, is the form's window.
class ClientArea : public Container {
public:
    using Container::Container;

    QAccessibleInterface* parent() const override
    {
        if (Form* form = formOf(widget()); form && form->scalingView())
            return QAccessible::queryAccessibleInterface(form);
        return Container::parent();
    }
};

QAccessibleInterface* componentInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* form = dynamic_cast<Form*>(widget))
        return new FormWindow(form);
    if (isClientArea(widget))
        return new ClientArea(widget);
    if (dynamic_cast<Panel*>(widget))
        return new Container(widget);
    if (auto* picture = dynamic_cast<Picture*>(widget))
        return new PictureImage(picture);
    if (dynamic_cast<PaintBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (dynamic_cast<Label*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (auto* scrollBar = dynamic_cast<ScrollBar*>(widget))
        return new ScrollBarValue(scrollBar);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(componentInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void describe(QWidget* widget, const QString& description)
{
    OneEvent::apply(widget, OneEvent::What::Description, [widget, description] {
        if (widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    });
}
