#pragma once
// The small window shown while work that may take long goes on (walking large folders for
// the playlist): a line or two of how far it got and a button that asks the work to stop.
// Closing the window or Esc ask the same; the window stays until the work has ended, and
// its opener closes it then. The opener gives its caption and texts.

#include "mainwindow/dialogs/tavimordialog.h"

#include <functional>

class QLabel;
class QPushButton;

class TFormWorkProgress : public TavimorDialog {
    Q_OBJECT
public:
    TFormWorkProgress(const QString& caption, const QString& stopCaption, std::function<void()> stop,
                      QWidget* parent = nullptr);

    QLabel* LabelProgress = nullptr;
    QPushButton* ButtonStop = nullptr;

    void SetProgress(const QString& text);
    // The user asked the work to stop (the button is then disabled).
    bool StopAsked() const { return m_stopAsked; }
    void ButtonStopClick();
    // The work ended: the window closes.
    void WorkEnded();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_stop;
    bool m_stopAsked = false;
    bool m_ended = false;
};
