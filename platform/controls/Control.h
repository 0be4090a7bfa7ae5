#pragma once
#include "platform/graphics/Color.h"
#include "platform/input/PointerTarget.h"
#include "platform/kernel/NotifyEvent.h"

class TPanelWindow;
class TPointerEvent;

// The base of every control and every form: a QWidget with the bounds, colour,
// font, hint and mouse behaviour that program code expects. Positions are
// relative to the parent's top-left corner (a form's are on the screen), in
// pixels at 96 dots per inch.
class TControl : public TPointerTarget {
    Q_OBJECT
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(QString AccessibleName READ AccessibleName WRITE SetAccessibleName)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(bool FontBold READ FontBold WRITE SetFontBold)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE SetFontUnderline)

public:
    // The control-style flags, at their traditional bit positions.
    enum TControlStyleFlag : unsigned {
        csCaptureMouse = 1u << 1,
        csClickEvents = 1u << 3,
        csSetCaption = 1u << 5,
        csOpaque = 1u << 6,
        csDoubleClicks = 1u << 7,
    };

    explicit TControl(QWidget *Parent = nullptr);
    ~TControl() override;

    // In layout pixels: on a panel zoomed k times, each is k x k pixels of
    // the screen. A window's own place is the desktop's; a panel shown as a
    // window of its own still counts from its form's corner.
    int Left() const { return isWindow() ? x() - WindowOrigin().x() : x() / Zoom(); }
    int Top() const { return isWindow() ? y() - WindowOrigin().y() : y() / Zoom(); }
    int Width() const { return width() / Zoom(); }
    int Height() const { return height() / Zoom(); }
    QRect ClientRect() const { return QRect(0, 0, Width(), Height()); }
    void SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
    void SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
    void SetWidth(int Value) { SetBounds(Left(), Top(), Value, Height()); }
    void SetHeight(int Value) { SetBounds(Left(), Top(), Width(), Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // The control's own visibility flag, whether or not its parent is shown.
    bool Visible() const;
    void SetVisible(bool Value) { setVisible(Value); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value) { setEnabled(Value); }

    // The control's colour: its own, or its parent's while ParentColor holds.
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FollowsParentColor; }
    void SetParentColor(bool Value);

    QString Name() const { return objectName(); }
    QString Hint() const { return HintText; }
    void SetHint(const QString &Value) { HintText = Value; }
    bool ShowHint() const { return HintShown; }
    void SetShowHint(bool Value) { HintShown = Value; }
    bool TabStop() const { return IsTabStop; }
    void SetTabStop(bool Value);
    // What a screen reader calls the control, where its kind and content do
    // not say it (empty: they do).
    QString AccessibleName() const { return AccessibleNameText; }
    void SetAccessibleName(const QString &Value);

    // The font, by family name and character height in pixels; children
    // inherit it.
    QString FontName() const { return font().family(); }
    void SetFontName(const QString &Value);
    int FontHeight() const { return font().pixelSize(); }
    void SetFontHeight(int Value);
    bool FontBold() const { return font().bold(); }
    void SetFontBold(bool Value);
    bool FontUnderline() const { return font().underline(); }
    void SetFontUnderline(bool Value);

    // The panel window the control is on, when it is on one; null elsewhere.
    TPanelWindow *PanelWindow() const;
    // Makes the control, a panel of Form, the window of its own that it now is.
    void BecomePanelWindow(QWidget &Form);
    // The zoom of the panel window the control is on (1 elsewhere): the stored
    // layout is 1; everything on the panel is that many times larger.
    int Zoom() const;
    // How many pixels of the device the control's pictures take for each of
    // the layout's: the zoom times the scale of the screen it is shown on,
    // which may be fractional (1.5 for 150 %).
    qreal PictureScale() const;

    unsigned ControlStyle() const { return Style; }
    void SetControlStyle(unsigned Value);
    bool TakesClicks() const override { return Style & csClickEvents; }
    bool TakesDoubleClicks() const override { return Style & csDoubleClicks; }
    // True while the control is being read from a stored layout.
    bool Loading() const { return IsLoading; }
    // Ends the reading of a stored layout; the form calls it for each control.
    void FinishLoading() { IsLoading = false; }

    bool Focused() const;
    bool CanFocus() const;
    void SetFocus();

    // Does what a tap on the control does (its click), for assistive
    // technology: an error is reported as one from any handler would be.
    void Press();

    // Called from a press's handler: the control follows the pointer that
    // pressed, from where it was grabbed, until that pointer is released, as
    // a caption drag would. Returns at once; other pointers go on meanwhile.
    void DragMove();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;

protected:
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The platform's size-adjustment request.
    virtual void AdjustSize() {}
    virtual void ColorChanged() { update(); }
    // The panel's zoom changed. Pictures follow at their next paint, which
    // takes them at the scale of the screen the panel is on, whatever changed.
    virtual void ScaleChanged() { update(); }

    // The platform's own auto-size flag: switching it on asks for a size
    // adjustment at once.
    bool PlatformAutoSize() const { return AutoSizeFlag; }
    void SetPlatformAutoSize(bool Value);

    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    void PointerEvent(const TPointerEvent &Event);
    QPoint WindowOrigin() const;
    void PropagateColorChange();
    template <class TChange> void ChangeFont(TChange &&Change);

    unsigned Style = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    TColor OwnColor = clWindow;
    bool FollowsParentColor = true;
    bool HintShown = false;
    bool IsTabStop = false;
    bool IsLoading = false;
    bool AutoSizeFlag = false;
    bool WindowCreated = false;
    // Set on a panel shown as a window of its own; a child of the panel.
    TPanelWindow *OwnWindow = nullptr;
    QString HintText;
    QString AccessibleNameText;
};
