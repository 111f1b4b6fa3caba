#pragma once
// Controls the operation dialogs share: the range group, the link label that a measured
// value can be taken over from, and the mirror that keeps a seconds field and a frames
// field in step.

#include <QGroupBox>
#include <QLabel>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The tag the translation recognises the range group by.
inline constexpr int ZoneGroupTag = 11;

// A label that shows plain text only: texts from language files, settings and files are
// never read as rich text. With a buddy its "&" marks the buddy's key.
QLabel* MakePlainLabel(QWidget* parent, const char* objectName, const QString& text, QWidget* buddy = nullptr);

// The range group "RadioGroupZone": 0 the selection (all lines without one), 1 from the
// caret line to the end, 2 from the first line up to the caret line. It opens on the
// zone of the last operation of this run. The translation sets its caption and items.
class ZoneGroup : public QGroupBox {
    Q_OBJECT
public:
    // columns: 1 puts the items under each other, 3 side by side.
    explicit ZoneGroup(QWidget* parent, int columns = 1);

    int ItemIndex() const;
    void SetItemIndex(int index);
    // The caption and the three items as the language file gives them.
    void SetTexts(const QString& caption, const QString& item1, const QString& item2, const QString& item3);
    QString ItemText(int index) const;

private:
    QButtonGroup* m_items;
};

// A label whose value the user takes over by clicking it: hand cursor, blue while the
// mouse is over it, black otherwise.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(QWidget* parent, const char* objectName);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(Qt::GlobalColor colour);
};

// The text of a link label whose value is not known: a click takes nothing over.
inline constexpr const char* NotAvailableText = "N/A";

// The hint of a frame-rate link label: that the rate is not known while it reads "N/A",
// else that a click takes it over.
void SetRateLinkHint(LinkLabel* label);
// The text of a frame-rate link label into a field, unless it reads "N/A".
void TakeRateFromLink(const LinkLabel* label, QComboBox* field);

// An editable box of frame rates: the common rates to choose from, any rate typed (at
// most 10 characters), the text given at first. Enter keeps the rate shown, whether it
// was typed, completed from the list or put there by the program, and goes on to the
// dialog's default button.
QComboBox* MakeFrameRateBox(QWidget* parent, const char* objectName, const QString& text, const QString& hint);

// The longest text the user may type into a field. The limit stops typing only, as the
// desktop's edit fields keep theirs: a longer text the program puts in with SetFieldText
// shows in full (a value in its general format, for one), and the user can shorten it but
// not make it longer.
void LimitTyping(QLineEdit* field, int length);
// Puts a text into a field, in full whatever its typing limit, shown from its start, and
// remembers it as what the field was filled with.
void SetFieldText(QLineEdit* field, const QString& text);

// What a dialog was filled with, so that a control the user leaves as it was keeps the
// stored value it cannot show exactly: a decimal with more digits than the field shows,
// a choice its list does not offer. SetFieldText remembers a field's text; RememberFilled
// remembers a list's choice as it stands. A control never filled counts as changed.
void RememberFilled(QComboBox* box);
bool ChangedSinceFilled(const QLineEdit* field);
bool ChangedSinceFilled(const QComboBox* box);

// Keeps pairs of seconds and frames fields in step: editing either field of a pair
// rewrites the other at each change of its text. One guard serves every pair of a dialog
// (and any other field that rewrites a partner), so the field being typed is never
// rewritten under the user's hands and setting a partner does not echo back.
class FieldMirror {
public:
    // rate: the frame rate in use, read at each change.
    explicit FieldMirror(std::function<double()> rate);

    void Link(QLineEdit* seconds, QLineEdit* frames);

    // Runs the rewrite unless a rewrite is already running; false when it did not run.
    bool Rewrite(const std::function<void()>& rewrite);
    bool Updating() const { return m_updating; }

private:
    std::function<double()> m_rate;
    bool m_updating = false;
};
