#pragma once
// The chapters of the open movie: the list window (go to, add, edit, delete) and the
// editor of one chapter (a name and a time in hours, minutes and seconds). Both change
// the table they are given at once; it reaches the movie's own INI file with the next
// state save.

#include "mainwindow/dialogs/tavimordialog.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct TChapters;

// What the windows need of the player.
struct ChapterPlayer {
    std::function<double()> position;     // the movie position in seconds
    std::function<void(double)> seek;     // moves the movie to a position in seconds
    std::function<void()> stopSpeech;     // stops reading subtitles aloud
    QString languageFile;                 // translates the chapter editor
};

// The editor of one chapter; OK is enabled only with a name and a time above 0.
class TFormChapterSet : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 450;
    TFormChapterSet(const ChapterPlayer& player, QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QLineEdit* EditName = nullptr;
    QLineEdit* EditH = nullptr;
    QLineEdit* EditM = nullptr;
    QLineEdit* EditS = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "&Aktualny": the movie's current time
    QPushButton* Button1 = nullptr;      // OK
    QPushButton* Button2 = nullptr;      // Cancel

    // Fills the time fields from whole seconds.
    void SetTime(qint32 seconds);
    // The time of the three fields in whole seconds.
    qint32 Seconds() const;

    void EditNameChange();
    void SpeedButton1Click();
    void Button1Click();

protected:
    void FormShow() override;

private:
    ChapterPlayer m_player;
};

class TFormChapters : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 450;
    TFormChapters(TChapters& chapters, const ChapterPlayer& player, QWidget* parent = nullptr,
                  TAppInfo* appInfo = nullptr);

    QLabel* LabelChapter = nullptr;
    QListWidget* ListBoxChapters = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonEdit = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonGoTo = nullptr;
    QPushButton* ButtonCancel = nullptr;
    int EditedSeconds = 0; // the time confirmed in the chapter editor

    void FillList();
    void UpdateButtons();
    // Selects the chapter the position (whole seconds) lies in.
    void SelectCurrent(qint32 seconds);

    void ButtonAddClick();
    void ButtonEditClick();
    void ButtonDeleteClick();
    void ButtonGoToClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Runs the editor filled with a name and time; true with the confirmed name in name
    // and the time in EditedSeconds.
    bool RunEditor(QString& name, qint32 seconds);
    int selectedIndex() const;

    TChapters& m_chapters;
    ChapterPlayer m_player;
};
