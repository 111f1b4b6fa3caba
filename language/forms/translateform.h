#pragma once
// The walk that puts a language file's texts on one window. A window's section of the
// language file is its objectName; a component's keys are its objectName followed by
// "_Cpt" (caption) and "_Hnt" (hint); "Form_Cpt" is the window's title. An empty or
// missing value keeps the design text. Texts are shown as plain text.
//
// What a component is, by kind:
//   QLabel                                   caption and hint; a picture (a label with a
//                                            pixmap or named Image...) only its hint
//   QAbstractButton (push, check, radio and  caption and hint; a push button with the
//   tool buttons)                            property "tag" 1 or 2 takes "OK" or "Anuluj"
//                                            of [StdButtons], even when empty
//   QGroupBox                                caption and hint; with "tag" 11 the
//                                            operation-zone group of [SelectionZone]
//   TKVTrackBar, plain QWidget and QFrame    hint (panels and sliders)
//   QLineEdit, QComboBox                     hint (fields and boxes; their texts are values)
//   QAction                                  caption and hint (menu and toolbar items)
//   QMenu                                    caption (its title), its actions as above
// Everything else (lists, toolbars, status bars, file dialogs) keeps its design texts.

#include <QList>
#include <QString>

class IniFile;
class QObject;
class QWidget;

// The property that carries a component's tag: 1 a standard OK button, 2 a standard
// Cancel button, 11 the operation-zone group.
inline constexpr const char* ComponentTagProperty = "tag";
inline constexpr int OkButtonTag = 1;
inline constexpr int CancelButtonTag = 2;
inline constexpr int OperationZoneTag = 11;

// The named components of a window, in creation order: its descendants with an
// objectName, not crossing into another window (a descendant named Form...) nor into
// dialogs and file dialogs it owns; its menus and their actions are included.
QList<QObject*> FormComponents(QWidget* window);

// The component of a window by name (see FormComponents), or nullptr.
QObject* FindComponent(QWidget* window, const QString& name);

// The window of that name among the program's widgets, or nullptr.
QWidget* FindForm(const QString& name);

// Replaces the design texts of the window by the texts of its section.
void TranslateForm(QWidget* window, const IniFile& reader);

// Caption and hint of a component as the translation reads and writes them; an empty
// text for a kind without one.
QString ComponentCaption(const QObject* component);
QString ComponentHint(const QObject* component);
void SetComponentCaption(QObject* component, const QString& text);
void SetComponentHint(QObject* component, const QString& text);
// The caption the component had before its first translation.
QString DesignCaption(QObject* component);
// Whether the translation gives the component a caption key and a hint key.
bool HasCaptionKey(const QObject* component);
bool HasHintKey(const QObject* component);
