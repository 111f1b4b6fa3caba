/*
 * Lets the user keep a list of film chapters and jump to one, with a small second dialog that
 * edits a chapter's name and time. Row numbers of the list box serve as indexes into m_chapters,
 * so after each change the handlers refill the list and then choose the row. Add and Edit both go
 * through RunEditor, which hands back the name through its parameter and the time through
 * EditedSeconds. Changes go into m_chapters at once, not when the window closes. The player's
 * functions may be unset, so each is tested before it is called.
 */
#include "mainwindow/dialogs/formchapters.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "platform/helptopic.h"
#include "playback/chapters.h"
#include "playback/ownkeys.h"
#include "playback/windowplaces.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Drops the fraction, so 61.9 gives 61. NaN, infinity, zero and negative times give 0. A larger
// finite time is held at 2147483647, because converting a double beyond the range of qint32 is
// undefined.
qint32 WholeSeconds(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? qint32(std::min(seconds, 2147483647.0)) : 0;
}

// Two characters are the limit at first; SetTime widens it for the hours when they need more.
QLineEdit* TimeField(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(QStringLiteral("00"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(2);
    edit->setFixedWidth(32);
    return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// --- The editor of one chapter ---------------------------------------------------------

TFormChapterSet::TFormChapterSet(const ChapterPlayer& player, QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormChapterSet", FormCode::ChapterEditor, parent, appInfo), m_player(player)
{
    setWindowTitle(QStringLiteral("Rozdział"));
    SetHelpTopic(this, HelpTopic);
    auto* grid = new QGridLayout(this);

    auto* labelName = new QLabel(QStringLiteral("&Nazwa:"), this);
    labelName->setObjectName(QStringLiteral("LabelName"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    labelName->setBuddy(EditName);
    grid->addWidget(labelName, 0, 0);
    grid->addWidget(EditName, 0, 1, 1, 2);

    auto* labelTime = new QLabel(QStringLiteral("&Czas:"), this);
    labelTime->setObjectName(QStringLiteral("LabelTime"));
    EditH = TimeField(this, "EditH");
    EditM = TimeField(this, "EditM");
    EditS = TimeField(this, "EditS");
    labelTime->setBuddy(EditH);
    auto* time = new QHBoxLayout;
    // The unit labels take their texts from the jump-to dialog's section.
    const struct {
        QLineEdit* edit;
        const char* unitName;
        const char* unit;
    } fields[] = {{EditH, "Label12", "g"}, {EditM, "Label13", "m"}, {EditS, "Label14", "s"}};
    for (const auto& field : fields) {
        time->addWidget(field.edit);
        auto* unit = new QLabel(QLatin1String(field.unit), this);
        unit->setObjectName(QLatin1String(field.unitName));
        time->addWidget(unit);
    }
    time->addStretch();
    SpeedButton1 = Button(this, "SpeedButton1", QStringLiteral("&Aktualny"));
    SpeedButton1->setToolTip(QStringLiteral("Wpisuje aktualny czas filmu"));
    // Keeps Enter with OK even after this button has been used and holds the focus.
    SpeedButton1->setAutoDefault(false);
    grid->addWidget(labelTime, 1, 0);
    grid->addLayout(time, 1, 1);
    grid->addWidget(SpeedButton1, 1, 2);

    Button1 = Button(this, "Button1", QStringLiteral("OK"));
    Button1->setDefault(true);
    Button2 = Button(this, "Button2", QStringLiteral("Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 2, 0, 1, 3);

    for (QLineEdit* edit : {EditName, EditH, EditM, EditS})
        connect(edit, &QLineEdit::textChanged, this, &TFormChapterSet::EditNameChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormChapterSet::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormChapterSet::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first state of OK: the name is empty and the time is zero, so it starts disabled.
    EditNameChange();
}

void TFormChapterSet::SetTime(qint32 seconds)
{
    const HMSTexts texts = SecondsToHMS(seconds);
    // Hours of 100 and more keep all their digits.
    EditH->setMaxLength(std::max<int>(2, int(texts.Hours.size())));
    // The limit has to be set before the text: with a limit of 2, QLineEdit would cut "100" to
    // "10".
    EditH->setText(texts.Hours);
    EditM->setText(texts.Minutes);
    EditS->setText(texts.Seconds);
}

// The time is not stored anywhere; it is worked out from the three fields at each call and so
// follows the typing.
qint32 TFormChapterSet::Seconds() const
{
    return HMSToSeconds(EditH->text(), EditM->text(), EditS->text());
}

void TFormChapterSet::FormShow()
{
    EditName->setFocus();
    EditNameChange();
}

void TFormChapterSet::EditNameChange()
{
    // A chapter needs a name and a time above zero, so 00:00:00 cannot be accepted. A name made of
    // spaces passes.
    Button1->setEnabled(!EditName->text().isEmpty() && Seconds() > 0);
}

void TFormChapterSet::SpeedButton1Click()
{
    // Without a position function the time becomes 0, which also disables OK.
    SetTime(WholeSeconds(m_player.position ? m_player.position() : 0));
}

void TFormChapterSet::Button1Click()
{
    // A disabled button sends no clicks; the test keeps the same rule for a direct call.
    if (Button1->isEnabled())
        accept();
}

// --- The list of chapters --------------------------------------------------------------

TFormChapters::TFormChapters(TChapters& chapters, const ChapterPlayer& player, QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormChapters", FormCode::Chapters, parent, appInfo), m_chapters(chapters), m_player(player)
{
    setWindowTitle(QStringLiteral("Rozdziały"));
    SetHelpTopic(this, HelpTopic);
    setSizeGripEnabled(true);
    setMinimumSize(300, 300);

    LabelChapter = new QLabel(QStringLiteral("Rozdział:"), this);
    LabelChapter->setObjectName(QStringLiteral("LabelChapter"));
    ListBoxChapters = new QListWidget(this);
    ListBoxChapters->setObjectName(QStringLiteral("ListBoxChapters"));
    ListBoxChapters->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelChapter->setBuddy(ListBoxChapters);

    ButtonAdd = Button(this, "ButtonAdd", QStringLiteral("&Dodaj"));
    ButtonEdit = Button(this, "ButtonEdit", QStringLiteral("&Edytuj"));
    ButtonDelete = Button(this, "ButtonDelete", QStringLiteral("&Usuń"));
    ButtonGoTo = Button(this, "ButtonGoTo", QStringLiteral("Przejdź do rozdziału"));
    ButtonCancel = Button(this, "ButtonCancel", QStringLiteral("Zamknij"));
    ButtonGoTo->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(LabelChapter);
    left->addWidget(ListBoxChapters);
    auto* right = new QVBoxLayout;
    for (QPushButton* button : {ButtonAdd, ButtonEdit, ButtonDelete}) {
        // Keeps Enter with ButtonGoTo when one of these three has the focus. ButtonCancel keeps
        // its auto-default, so Enter on it closes the window.
        button->setAutoDefault(false);
        right->addWidget(button);
    }
    right->addStretch();
    right->addWidget(ButtonGoTo);
    right->addWidget(ButtonCancel);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right);

    connect(ButtonAdd, &QPushButton::clicked, this, &TFormChapters::ButtonAddClick);
    connect(ButtonEdit, &QPushButton::clicked, this, &TFormChapters::ButtonEditClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TFormChapters::ButtonDeleteClick);
    connect(ButtonGoTo, &QPushButton::clicked, this, &TFormChapters::ButtonGoToClick);
    // The handler takes no item and works on the selected row, which the double click has just
    // set.
    connect(ListBoxChapters, &QListWidget::itemDoubleClicked, this, &TFormChapters::ButtonGoToClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The keys of the commands.
    const struct {
        const char* name;
        QKeySequence keys;
        void (TFormChapters::*handler)();
    } actions[] = {
        {"Action_Wstaw", QKeySequence(Qt::Key_Insert), &TFormChapters::ButtonAddClick},
        {"Action_Usun", QKeySequence(Qt::Key_Delete), &TFormChapters::ButtonDeleteClick},
        {"Action_Edit", QKeySequence(Qt::ALT | Qt::Key_E), &TFormChapters::ButtonEditClick},
    };
    // The window keeps them for itself: Alt+E is also the Edit button's mnemonic.
    auto* keys = new OwnKeys(this);
    for (const auto& action : actions) {
        auto* item = new QAction(this);
        item->setObjectName(QLatin1String(action.name));
        item->setShortcut(action.keys);
        // The actions are not switched off together with the buttons, so the handlers check for
        // themselves: Add looks at the capacity, Edit and Delete at the selection.
        connect(item, &QAction::triggered, this, action.handler);
        keys->add(item);
    }
    UpdateButtons();
}

void TFormChapters::FormShow()
{
    // The floor of 300 matches the minimum size set in the constructor, so a kept width of 0 opens
    // at 300. Without a TAppInfo the size is left alone.
    if (TAppInfo* app = appInfo())
        ResizeToKeptSize(*this, QSize(std::max(300, app->ChaptersWindowWidth), std::max(300, app->ChaptersWindowHeight)),
                         CurrentDesktop(this));
    // Keeps the top of the window frame, and with it the title bar, from starting above 0.
    if (y() < 0)
        move(x(), 0);
    // The rows must exist before one can be chosen. The choice falls on the chapter for the film's
    // current position.
    FillList();
    SelectCurrent(WholeSeconds(m_player.position ? m_player.position() : 0));
    UpdateButtons();
    ListBoxChapters->setFocus();
}

void TFormChapters::FormClose()
{
    if (TAppInfo* app = appInfo()) {
        app->ChaptersWindowWidth = width();
        app->ChaptersWindowHeight = height();
    }
}

void TFormChapters::FillList()
{
    // Clearing also loses the current row, so callers set it again after this method. Row i shows
    // chapter i, numbered from 1: index 0 reads "1:  " and the name.
    ListBoxChapters->clear();
    for (int i = 0; i < m_chapters.Count; ++i)
        ListBoxChapters->addItem(QString::number(i + 1) + QStringLiteral(":  ") + m_chapters.Items[i].Name);
    UpdateButtons();
}

void TFormChapters::UpdateButtons()
{
    const int count = ListBoxChapters->count();
    ButtonGoTo->setEnabled(count > 0);
    ButtonEdit->setEnabled(count > 0);
    ButtonDelete->setEnabled(count > 0);
    ButtonAdd->setEnabled(count < TChapters::Capacity && m_chapters.Count < TChapters::Capacity);
}

void TFormChapters::SelectCurrent(qint32 seconds)
{
    ListBoxChapters->setCurrentRow(ChapterAt(m_chapters, seconds));
}

int TFormChapters::selectedIndex() const
{
    const int row = ListBoxChapters->currentRow();
    // A row can be current without being selected, for example after Ctrl+click has taken the
    // selection off. That counts as no choice, and the callers stop at -1.
    if (row < 0 || row >= m_chapters.Count || !ListBoxChapters->item(row)->isSelected())
        return -1;
    return row;
}

// The name goes in and comes out through the reference; the new time is left in EditedSeconds.
// When the editor is cancelled both stay as they were, so callers may read EditedSeconds only
// after true.
bool TFormChapters::RunEditor(QString& name, qint32 seconds)
{
    TFormChapterSet editor(m_player, this, appInfo());
    if (!m_player.languageFile.isEmpty())
        editor.ApplyFormLanguage(m_player.languageFile);
    editor.SetTime(seconds);
    editor.EditName->setText(name);
    if (editor.exec() != QDialog::Accepted)
        return false;
    name = editor.EditName->text();
    EditedSeconds = editor.Seconds();
    return true;
}

void TFormChapters::ButtonAddClick()
{
    // The Insert key gets here even while the Add button is disabled.
    if (m_chapters.Count >= TChapters::Capacity)
        return;
    QString name;
    // A new chapter is offered the film's current time and an empty name, so OK waits for a name.
    if (!RunEditor(name, WholeSeconds(m_player.position ? m_player.position() : 0)))
        return;
    const int index = InsertChapter(m_chapters, name, EditedSeconds);
    FillList();
    ListBoxChapters->setCurrentRow(index);
}

void TFormChapters::ButtonEditClick()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    // The editor works on a copy, so cancelling leaves the chapter untouched.
    QString name = m_chapters.Items[index].Name;
    if (!RunEditor(name, m_chapters.Items[index].Position))
        return;
    // The old entry goes only once the edit is accepted, and before the new one is inserted, so
    // that a full list has a place free. A changed time can put the chapter at another index,
    // which is why the returned one is selected.
    DeleteChapter(m_chapters, index);
    const int moved = InsertChapter(m_chapters, name, EditedSeconds);
    FillList();
    ListBoxChapters->setCurrentRow(moved);
}

void TFormChapters::ButtonDeleteClick()
{
    const int index = selectedIndex();
    // Without a TAppInfo the question cannot be asked, and nothing is deleted.
    if (index < 0 || !appInfo())
        return;
    if (appInfo()->MessageBox(LangStr[LangId::DeleteChapter], LangStr[LangId::CaptionQuestion],
                              MsgBox::YesNoCancel | MsgBox::IconQuestion) != MsgBox::IdYes)
        return;
    DeleteChapter(m_chapters, index);
    FillList();
    // The chapter that moved up into the gap is chosen, or the last one. Of five chapters,
    // deleting index 1 chooses row 1 and deleting index 4 chooses row 3. Deleting the only chapter
    // gives -1, no row.
    ListBoxChapters->setCurrentRow(std::min(index, ListBoxChapters->count() - 1));
}

void TFormChapters::ButtonGoToClick()
{
    if (!ButtonGoTo->isEnabled())
        return;
    // The button is enabled whenever the list has rows, selected or not, so the selection needs
    // its own test.
    const int index = selectedIndex();
    if (index < 0)
        return;
    // Speech is stopped before the film jumps. The window closes as accepted even when neither
    // function is set.
    if (m_player.stopSpeech)
        m_player.stopSpeech();
    if (m_player.seek)
        m_player.seek(m_chapters.Items[index].Position);
    accept();
}
