#pragma once
#include "platform/controls/Form.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <exception>
#include <memory>
#include <vector>

class QApplication;

// The application object: names the program, creates its windows, runs the
// message loop and reports every error that escapes a handler.
class TApplication : public QObject {
public:
    // Brings the window system up. Without a usable display it prints one line
    // on stderr and ends the process with exit code 1.
    TApplication(int &Argc, char **Argv);
    ~TApplication() override;

    QString Title() const { return TitleText; }
    void SetTitle(const QString &Value);

    // Allocates a window and sets Reference to it. The first window created
    // is the main window: it reads its stored layout and runs its create
    // handler at once; any other window does so as it is first shown.
    template <class TFormClass> void CreateForm(TFormClass *&Reference) {
        auto *Form = new TFormClass();
        Reference = Form;
        Adopt(Form);
        if (Form->IsMainForm())
            Form->Create();
    }

    TForm *MainForm() const { return Forms.empty() ? nullptr : Forms.front(); }

    // Shows the main window, runs the message loop until Terminate, then hides
    // and destroys every window, last created first. Returns the exit code
    // the loop ended with: 0, the code of every quit.
    int Run();
    // Asks the loop to end; returns at once and the current handler goes on.
    // The end of the session asks it too.
    void Terminate();
    bool Terminated() const { return TerminateFlag; }

    // The application-wide switch of hints, off at shutdown.
    void SetShowHint(bool Value);

    // The modal error box: the title as caption, the message with a full stop.
    void ShowException(const std::exception *Error);
    static QString ErrorBoxText(const QString &Message);

private:
    void Adopt(TForm *Form);
    void DestroyForms();

    std::unique_ptr<QApplication> Qt;
    QString TitleText;
    std::vector<TForm *> Forms;
    bool TerminateFlag = false;
};

// The one application object, set while it exists.
extern TApplication *Application;
