#pragma once
// The frame-shot window: one picture of the movie with its size, saved as a JPEG or BMP
// file or copied to the clipboard.

#include "mainwindow/dialogs/tavimordialog.h"

#include <QImage>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

class TFormScreenShot : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 122;
    static constexpr int ButtonHeight = 25;

    // languageFile: the file the window's own texts are read from.
    TFormScreenShot(const QImage& frame, const QString& moviePath, const QString& languageFile,
                    QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QLabel* Image = nullptr;     // the picture
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonCopy = nullptr;
    QPushButton* ButtonClose = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* LabelRes = nullptr;  // width x height

    const QImage& frame() const { return m_frame; }
    void ShowButtons(bool show);

    // The name the save dialog proposes: the movie's name with ".jpg" in its folder
    // ("frame" without a movie).
    QString ProposedName() const;
    // The chosen name with the extension of the chosen type (0 JPEG, 1 BMP).
    static QString NameForType(const QString& chosen, int type);
    // Saves to the chosen name and type after the overwrite question; false when nothing
    // was written (declined, or the file could not be written, which is reported).
    bool SaveAs(const QString& chosen, int type);

    void ButtonSaveClick();
    void ButtonCopyClick();

protected:
    void FormShow() override;

private:
    // Places the buttons, the size label and the window for the captions they have now.
    void LayOut();

    QImage m_frame;
    QString m_moviePath;
    QString m_languageFile;
};
