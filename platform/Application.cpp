#include "Application.h"

#include "ExceptionGuard.h"
#include "FontSubstitutes.h"
#include "Form.h"
#include "HintStyle.h"

#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolTip>

#include <cstdio>
#include <unistd.h>

TApplication *Application = nullptr;

namespace {
// Qt's own argument list: the program takes no command line, so Qt sees only
// the program's name.
int QtArgc = 1;
char *QtArgv[] = {nullptr, nullptr};

// While the window system is being brought up, Qt's diagnostics only restate
// a failure that we report in one line of our own.
void StartupMessageHandler(QtMsgType Type, const QMessageLogContext &, const QString &) {
    if (Type != QtFatalMsg)
        return;
    const QByteArray Display = qgetenv("DISPLAY");
    std::fprintf(stderr, "vexo-des: cannot open the display%s%s%s: nothing can be shown.\n",
                 Display.isEmpty() ? "" : " \"", Display.constData(),
                 Display.isEmpty() ? " (DISPLAY is not set)" : "\"");
    std::fflush(stderr);
    _exit(1);
}

void PreferX11OnWayland() {
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qgetenv("XDG_SESSION_TYPE") != QByteArrayLiteral("wayland"))
        return;
    // Staying on top and letting input through need X11's window shapes.
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::fprintf(stderr, "vexo-des: Wayland session: running through XWayland.\n");
#endif
}
} // namespace

TApplication::TApplication(int &Argc, char **Argv) {
    QtArgv[0] = Argc > 0 ? Argv[0] : const_cast<char *>("vexo-des");
    PreferX11OnWayland();
    // Whole-number scale factors keep the faces and pictures sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // A transient window is a child widget of the main window; its siblings,
    // the panels, need no native windows of their own.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const QtMessageHandler Previous = qInstallMessageHandler(StartupMessageHandler);
    Qt = std::make_unique<QApplication>(QtArgc, QtArgv);
    qInstallMessageHandler(Previous);

    Application = this;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new THintStyle);
    InstallFontSubstitutes();
    // Read as an icon file by name, without asking the MIME database.
    const QImage Icon(QStringLiteral(":/icons/MAINICON"), "ICO");
    if (!Icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Icon)));
}

TApplication::~TApplication() {
    while (!Forms.empty()) {
        delete Forms.back();
        Forms.pop_back();
    }
    Application = nullptr;
}

void TApplication::SetTitle(const QString &Value) {
    TitleText = Value;
    if (TForm *Main = MainForm())
        Main->setWindowTitle(Value);
}

void TApplication::Adopt(TForm *Form) {
    Forms.push_back(Form);
    if (Forms.size() == 1)
        Form->setWindowTitle(TitleText);
}

int TApplication::Run() {
    if (TForm *Main = MainForm())
        Main->Show();
    QApplication::exec();
    TerminateFlag = true;

    for (TForm *Form : Forms)
        Form->hide();
    SetShowHint(false);
    while (!Forms.empty()) {
        delete Forms.back();
        Forms.pop_back();
    }
    return 0;
}

void TApplication::Terminate() {
    // Posted, like a quit message: the handler that asked runs to its end.
    QTimer::singleShot(0, Qt.get(), [] { QCoreApplication::exit(0); });
}

void TApplication::SetShowHint(bool Value) {
    HintsOn = Value;
    if (!HintsOn)
        QToolTip::hideText();
}

QString TApplication::ErrorBoxText(const QString &Message) {
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

void TApplication::ShowException(const std::exception *Error) {
    const QString Message =
        Error ? QString::fromUtf8(Error->what()) : QStringLiteral("Erreur inattendue");
    QMessageBox Box(QMessageBox::Critical, TitleText, ErrorBoxText(Message), QMessageBox::Ok);
    Box.exec();
}

void ReportException(const std::exception *Error) noexcept {
    try {
        if (Application) {
            Application->ShowException(Error);
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "vexo-des: %s\n", Error ? Error->what() : "unexpected error");
}
