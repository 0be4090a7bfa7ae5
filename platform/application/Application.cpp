#include "Application.h"

#include "platform/controls/HintStyle.h"
#include "platform/controls/Hints.h"
#include "platform/graphics/FontSubstitutes.h"
#include "platform/graphics/ResourcePicture.h"
#include "platform/kernel/ExceptionGuard.h"
#include "platform/kernel/MessageLoop.h"
#include "platform/kernel/ProgramName.h"
#include "platform/kernel/SessionEnd.h"
#include "platform/windows/WindowNames.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <cstdio>
#include <cstdlib>

TApplication *Application = nullptr;

namespace {
// Qt's own argument list: the program takes no command line, so Qt sees only
// the program's name.
int QtArgc = 1;
char *QtArgv[] = {nullptr, nullptr};

// While the window system is being brought up, Qt's diagnostics are dropped,
// whatever they say: a failure there takes Qt several lines that we replace
// with one of our own, and its warnings at that stage (a runtime directory it
// had to make up, say) tell a teacher nothing to act on.
void StartupMessageHandler(QtMsgType Type, const QMessageLogContext &, const QString &) {
    if (Type != QtFatalMsg)
        return;
#ifdef Q_OS_LINUX
    const QByteArray Display = qgetenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open the display%s%s%s: nothing can be shown.\n",
                 ProgramName().constData(), Display.isEmpty() ? "" : " \"", Display.constData(),
                 Display.isEmpty() ? " (DISPLAY is not set)" : "\"");
#else
    std::fprintf(stderr, "%s: the window system cannot be started: nothing can be shown.\n",
                 ProgramName().constData());
#endif
    std::fflush(stderr);
    std::_Exit(1);
}

void PreferX11OnWayland() {
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qgetenv("XDG_SESSION_TYPE") != QByteArrayLiteral("wayland"))
        return;
    // Staying on top and keeping the keyboard where it is need X11's window
    // hints, which Wayland leaves to each compositor.
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::fprintf(stderr, "%s: Wayland session: running through XWayland.\n",
                 ProgramName().constData());
#endif
}
} // namespace

TApplication::TApplication(int &Argc, char **Argv) {
    static QByteArray Name = ProgramName();
    QtArgv[0] = Argc > 0 ? Argv[0] : Name.data();
    PreferX11OnWayland();
    // The scale the desktop asks for, 150 % included: the faces and pictures
    // are drawn sharp at any scale, whole or not.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const QtMessageHandler Previous = qInstallMessageHandler(StartupMessageHandler);
    Qt = std::make_unique<QApplication>(QtArgc, QtArgv);
    qInstallMessageHandler(Previous);

    Application = this;
    SetExceptionReport([this](const std::exception *Error) { ShowException(Error); });
    EndWithSession([this] { Terminate(); });
    NameWindowsWhateverTheLocale();
    QApplication::setQuitOnLastWindowClosed(false);
    TimeHintsOnceThePointerComes();
    InstallFontSubstitutes();
    const QImage Icon = ReadIconResource(QStringLiteral(":/icons/MAINICON"));
    if (!Icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Icon)));
}

TApplication::~TApplication() {
    DestroyForms();
    SetExceptionReport(nullptr);
    Application = nullptr;
}

void TApplication::SetTitle(const QString &Value) {
    TitleText = Value;
    if (TForm *Main = MainForm())
        Main->SetTaskbarTitle(Value);
}

void TApplication::Adopt(TForm *Form) {
    Forms.push_back(Form);
    Form->SetMainForm(Forms.front());
    if (Form->IsMainForm())
        Form->SetTaskbarTitle(TitleText);
}

void TApplication::DestroyForms() {
    while (!Forms.empty()) {
        delete Forms.back();
        Forms.pop_back();
    }
}

int TApplication::Run() {
    if (TForm *Main = MainForm())
        Main->Show();
    const int ExitCode = QApplication::exec();
    TerminateFlag = true;

    for (TForm *Form : Forms)
        Form->Hide();
    SetShowHint(false);
    DestroyForms();
    return ExitCode;
}

void TApplication::Terminate() {
    PostQuitMessage();
}

void TApplication::SetShowHint(bool Value) {
    SetHintsEnabled(Value);
}

QString TApplication::ErrorBoxText(const QString &Message) {
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

void TApplication::ShowException(const std::exception *Error) {
    const QString Message = Error
                                ? QString::fromUtf8(Error->what())
                                : QCoreApplication::translate("TApplication", "Erreur inattendue");
    QMessageBox Box(QMessageBox::Critical, TitleText, ErrorBoxText(Message), QMessageBox::Ok);
    Box.exec();
}
