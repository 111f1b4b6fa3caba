// Translating one window from its section of a language file.
#include "language/forms/translateform.h"

#include "platform/core/inifile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

namespace {

// The design texts, kept on the component the first time it is translated, so texts
// derived from them (numbered items) are made afresh on every translation.
constexpr const char* DesignCaptionProperty = "designCaption";
// The hint as given, when the tool tip shows it escaped.
constexpr const char* PlainHintProperty = "plainHint";
// The tool tip a hint gave an action: an action's tool tip that reads as its caption is
// its own hint only when a hint set it so.
constexpr const char* GivenTipProperty = "givenTip";

// Tells where the walk over a window's components has to stop: at windows and at widgets named
// "Form...", which are translated from sections of their own. Menus are windows to Qt but belong
// to the form that holds them, so they are let through.
bool isOtherForm(const QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    if (qobject_cast<const QMenu*>(widget))
        return false;
    return widget->isWindow() || widget->objectName().startsWith(QLatin1String("Form"));
}

// Lists a parent before its children. Objects without a name, or with one of Qt's own "qt_" names,
// are left out, but the walk still goes through them, so a named button inside a nameless panel is
// found. Another form is skipped with everything in it.
void collect(QObject* parent, QList<QObject*>& out)
{
    for (QObject* child : parent->children()) {
        if (isOtherForm(child))
            continue;
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            out.append(child);
        collect(child, out);
    }
}

// A label counts as a picture by its pixmap or by its name alone, so one whose picture is not
// loaded yet does not get a caption.
bool isPicture(const QLabel* label)
{
    return !label->pixmap().isNull() || label->objectName().startsWith(QLatin1String("Image"));
}

bool isPanelOrSlider(const QObject* object)
{
    const char* kind = object->metaObject()->className();
    // The class names are compared exactly because inherits("QWidget") would be true for every
    // widget. For the slider class, descendants count too.
    return object->inherits("TKVTrackBar") || qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0;
}

// The tool tip Qt makes up for an action without one: its text without "&" and "...".
QString automaticActionTip(const QAction* action)
{
    // Follows Qt's rule for such a tip so that ComponentHint can compare the two: "&Save &&
    // Exit..." gives "Save & Exit". A single "&" goes and a double one leaves one.
    QString text = action->text();
    text.remove(QStringLiteral("..."));
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                out.append(u'&');
            ++i;
            if (i < text.size() && text.at(i) != u'&')
                out.append(text.at(i));
            continue;
        }
        out.append(text.at(i));
    }
    return out;
}

void translateZoneGroup(QGroupBox* group, const IniFile& reader)
{
    const QString section = QStringLiteral("SelectionZone");
    const QString caption = reader.readString(section, group->objectName() + QLatin1String("_Cpt"));
    if (!caption.isEmpty())
        group->setTitle(caption);
    // The group holds its three items already (its owner selects the last zone used);
    // they take the three zone texts, set even when empty.
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const char* const keys[] = {"ZoneInfo1", "ZoneInfo2", "ZoneInfo3"};
    const char* const defaults[] = {"&Wg. zaznaczenia", "&Od aktualnej linii", "&Do aktualnej linii"};
    // The texts go to the buttons in the order in which they are children of the group. The second
    // bound covers a group with fewer than three. A key absent from the file gives the Polish
    // default.
    for (int i = 0; i < 3 && i < items.size(); ++i)
        items[i]->setText(reader.readString(section, QLatin1String(keys[i]), QString::fromUtf8(defaults[i])));
}

} // namespace

QList<QObject*> FormComponents(QWidget* window)
{
    QList<QObject*> out;
    if (window)
        collect(window, out);
    return out;
}

// Walks the window anew on each call, so it sees components added since. The name has to match in
// case; with two of the same name the first in the walk is returned. The window itself is not
// among the results, and a null window gives null.
QObject* FindComponent(QWidget* window, const QString& name)
{
    for (QObject* component : FormComponents(window))
        if (component->objectName() == name)
            return component;
    return nullptr;
}

// Searches all widgets the application has at the moment, hidden ones included. A form that has
// not been created yet gives null, so callers have to allow for that.
QWidget* FindForm(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

bool HasCaptionKey(const QObject* component)
{
    if (const auto* label = qobject_cast<const QLabel*>(component))
        return !isPicture(label);
    return qobject_cast<const QAbstractButton*>(component) || qobject_cast<const QGroupBox*>(component)
        || qobject_cast<const QAction*>(component) || qobject_cast<const QMenu*>(component);
}

bool HasHintKey(const QObject* component)
{
    if (qobject_cast<const QMenu*>(component))
        return false;
    return qobject_cast<const QLabel*>(component) || qobject_cast<const QAbstractButton*>(component)
        || qobject_cast<const QGroupBox*>(component) || qobject_cast<const QAction*>(component)
        || qobject_cast<const QLineEdit*>(component) || qobject_cast<const QComboBox*>(component)
        || isPanelOrSlider(component);
}

QString ComponentCaption(const QObject* component)
{
    if (const auto* label = qobject_cast<const QLabel*>(component))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(component))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(component))
        return group->title();
    if (const auto* menu = qobject_cast<const QMenu*>(component))
        return menu->title();
    if (const auto* action = qobject_cast<const QAction*>(component))
        return action->text();
    return {};
}

void SetComponentCaption(QObject* component, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(component)) {
        // Without this a QLabel would guess the format and show a text with tags in it as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(component)) {
        group->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(component)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        action->setText(text);
    }
}

QString ComponentHint(const QObject* component)
{
    const QVariant plain = component->property(PlainHintProperty);
    if (const auto* action = qobject_cast<const QAction*>(component)) {
        if (plain.isValid())
            return plain.toString();
        const QString tip = action->toolTip();
        // A tip equal to the automatic one is normally reported as no hint. For an action
        // "&Open..." with the tip "Open" the result is empty, unless SetComponentHint recorded
        // "Open" as given. The record counts only while the tip is still the same.
        const bool given = component->property(GivenTipProperty).toString() == tip;
        return tip == automaticActionTip(action) && !given ? QString() : tip;
    }
    if (component->isWidgetType())
        return plain.isValid() ? plain.toString() : static_cast<const QWidget*>(component)->toolTip();
    return {};
}

void SetComponentHint(QObject* component, const QString& text)
{
    // A hint that Qt would take for rich text is shown escaped, as it stands.
    const bool escape = Qt::mightBeRichText(text);
    const QString shown = escape ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()) : text;
    // ComponentHint has to return the text as given and not its escaped form. An invalid QVariant
    // removes the property, so a plain hint that follows an escaped one does not bring the old
    // text back.
    component->setProperty(PlainHintProperty, escape ? QVariant(text) : QVariant());
    if (auto* action = qobject_cast<QAction*>(component)) {
        action->setToolTip(shown);
        // Records the shown form, because that is what toolTip() is compared with later.
        action->setProperty(GivenTipProperty, shown);
    } else if (component->isWidgetType())
        static_cast<QWidget*>(component)->setToolTip(shown);
}

// Before the first TranslateForm nothing has been kept, and the present caption is still the
// design text.
QString DesignCaption(QObject* component)
{
    const QVariant kept = component->property(DesignCaptionProperty);
    return kept.isValid() ? kept.toString() : ComponentCaption(component);
}

void TranslateForm(QWidget* window, const IniFile& reader)
{
    if (!window)
        return;
    const QString section = window->objectName();
    const QString title = reader.readString(section, QStringLiteral("Form_Cpt"));
    if (!title.isEmpty())
        window->setWindowTitle(title);

    const QString buttons = QStringLiteral("StdButtons");
    for (QObject* component : FormComponents(window)) {
        // Done before any text of the component changes, and only once: on a second language the
        // property is already valid, even if the caption kept was empty, so the design text is not
        // replaced by a translation.
        if (!component->property(DesignCaptionProperty).isValid())
            component->setProperty(DesignCaptionProperty, ComponentCaption(component));
        const QString name = component->objectName();
        const int tag = component->property(ComponentTagProperty).toInt();
        auto* group = qobject_cast<QGroupBox*>(component);
        if (group && tag == OperationZoneTag) {
            translateZoneGroup(group, reader);
            // The group takes its texts from the shared zone section and not from the window's.
            // Its radio buttons, if they have names, still come up later in the walk and can take
            // a caption from the window's section.
            continue;
        }
        if (HasCaptionKey(component)) {
            // Push buttons with these tags share their captions across all windows, so their own
            // "_Cpt" key is not read. The caption is set as read, without the test for an empty
            // text made below.
            if (qobject_cast<QPushButton*>(component) && (tag == OkButtonTag || tag == CancelButtonTag)) {
                const char* key = tag == OkButtonTag ? "OK" : "Anuluj";
                SetComponentCaption(component, reader.readString(buttons, QLatin1String(key)));
            } else {
                const QString caption = reader.readString(section, name + QLatin1String("_Cpt"));
                // A key that is absent or empty leaves the caption as it stands; the hint below is
                // treated alike.
                if (!caption.isEmpty())
                    SetComponentCaption(component, caption);
            }
        }
        if (HasHintKey(component)) {
            const QString hint = reader.readString(section, name + QLatin1String("_Hnt"));
            if (!hint.isEmpty())
                SetComponentHint(component, hint);
        }
    }
}
