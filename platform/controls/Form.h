#pragma once
#include "Control.h"

#include <QtCore/QPointer>

class QWindow;

// A top-level window read from a stored layout (a Designer form compiled by
// uic). Its controls are the members the layout creates; the derived window
// binds their handlers in code as it reads the layout.
//
// A colour-keyed form (TransparentColor) shows nothing but its controls: the
// form itself has no window and each of its direct children (its panels)
// is a small top-level window of its own, at the child's place on the screen,
// frameless, above ordinary windows and never taking the keyboard. So nothing
// of the program covers the rest of the screen, and no window system has to
// pass input through a transparent surface.
class TForm : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool TransparentColor READ TransparentColor WRITE SetTransparentColor)
    Q_PROPERTY(uint TransparentColorValue READ TransparentColorValue WRITE SetTransparentColorValue)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)

public:
    enum TBorderStyle { bsNone, bsSingle, bsSizeable };
    Q_ENUM(TBorderStyle)
    enum TFormStyle { fsNormal, fsStayOnTop };
    Q_ENUM(TFormStyle)
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    TForm();
    ~TForm() override;

    // Reads the stored layout with its handlers and runs OnCreate, once.
    // TApplication::CreateForm calls it for the main form once the form's
    // reference is set; any other form reads its layout as it is first shown,
    // no one needing it before.
    void Create();
    bool Created() const { return LayoutRead; }

    // The application's main window (the first created) carries its taskbar
    // entry and ends the program when it is closed; the application says
    // which window it is before the layout is read.
    void SetMainForm(TForm *Main) { MainForm = Main; }
    bool IsMainForm() const { return MainForm == this; }
    // The taskbar entry shows the application's title, not the caption.
    void SetTaskbarTitle(const QString &Title);

    QString Caption() const { return CaptionText; }
    void SetCaption(const QString &Value);
    TBorderStyle BorderStyle() const { return Border; }
    void SetBorderStyle(TBorderStyle Value);
    TFormStyle FormStyle() const { return Style; }
    void SetFormStyle(TFormStyle Value);
    TPosition Position() const { return Placement; }
    void SetPosition(TPosition Value) { Placement = Value; }
    bool TransparentColor() const { return ColorKeyed; }
    void SetTransparentColor(bool Value);
    TColor TransparentColorValue() const { return KeyColor; }
    void SetTransparentColorValue(TColor Value) { KeyColor = Value; }
    int ClientWidth() const { return width(); }
    void SetClientWidth(int Value) { resize(Value, height()); }
    int ClientHeight() const { return height(); }
    void SetClientHeight(int Value) { resize(width(), Value); }

    // Makes the window visible and brings it to the front as the active window.
    // A window placed at the screen's centre is placed so on its first showing
    // only; later showings keep where it was last left. A colour-keyed form
    // shows its panels instead, without taking the keyboard.
    void Show();
    // Hides the window, or a colour-keyed form's panels.
    void Hide();
    // A close request: the main window ends the program, any other only hides.
    void Close();

    // The window that carries the taskbar entry: the form's own, or for a
    // colour-keyed form the window of the panel first shown. Null until shown.
    QWindow *TaskbarWindow() const;
    // The panels of a colour-keyed form, each shown as a window of its own.
    QList<TControl *> PanelWindows() const;
    // Where a window of outer size Outer goes to be centred on a screen of size
    // Screen: never above or left of the screen's corner.
    static QPoint CentredOrigin(QSize Screen, QSize Outer);

    TNotifyEvent OnCreate;

protected:
    // Builds the controls (uic's setupUi) and binds their handlers.
    virtual void ReadLayout() = 0;

    bool event(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;

private:
    void ApplyWindowFlags();
    void PlaceAtScreenCentre();
    void MakePanelWindows();
    void ShowPanelWindows();
    void KeepPanelsOnScreens();

    // The panels shown as windows of their own, which the form owns.
    QList<QPointer<TControl>> Panels;
    TForm *MainForm = nullptr;
    QString TaskbarTitle;
    TControl *TaskbarPanel = nullptr;
    QString CaptionText;
    TBorderStyle Border = bsSizeable;
    TFormStyle Style = fsNormal;
    TPosition Placement = poDesigned;
    TColor KeyColor = 0;
    bool ColorKeyed = false;
    bool EverShown = false;
    bool LayoutRead = false;
    // The window manager tells the frame's size only once the window is
    // mapped: the centring is redone once with the real outer size.
    bool CentringAwaitsFrame = false;
};
