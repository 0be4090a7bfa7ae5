#pragma once
#include "Color.h"
#include "NotifyEvent.h"
#include "PublishedMethod.h"

#include <QtWidgets/QWidget>

// A top-level window read from a stored layout (a Designer form compiled by
// uic). Its controls are the members the layout creates; the handlers its
// controls name are bound through PublishedMethods when the layout is read.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
    Q_PROPERTY(bool TransparentColor READ TransparentColor WRITE SetTransparentColor)
    Q_PROPERTY(uint TransparentColorValue READ TransparentColorValue WRITE SetTransparentColorValue)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    enum TBorderStyle { bsNone, bsSingle, bsSizeable };
    Q_ENUM(TBorderStyle)
    enum TFormStyle { fsNormal, fsStayOnTop };
    Q_ENUM(TFormStyle)
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    TForm();

    // Reads the stored layout, binds the handlers it names and runs OnCreate.
    // Called by TApplication::CreateForm once the form's reference is set.
    void Create();

    QString Caption() const { return CaptionText; }
    void SetCaption(const QString &Value);
    TBorderStyle BorderStyle() const { return Border; }
    void SetBorderStyle(TBorderStyle Value);
    TFormStyle FormStyle() const { return Style; }
    void SetFormStyle(TFormStyle Value);
    TPosition Position() const { return Placement; }
    void SetPosition(TPosition Value) { Placement = Value; }
    TColor Color() const { return BackgroundColor; }
    void SetColor(TColor Value);
    bool TransparentColor() const { return ColorKeyed; }
    void SetTransparentColor(bool Value);
    TColor TransparentColorValue() const { return KeyColor; }
    void SetTransparentColorValue(TColor Value);
    int ClientWidth() const { return width(); }
    void SetClientWidth(int Value);
    int ClientHeight() const { return height(); }
    void SetClientHeight(int Value);

    // The window's font, inherited by its controls: family and character
    // height in pixels.
    QString FontName() const { return font().family(); }
    void SetFontName(const QString &Value);
    int FontHeight() const { return font().pixelSize(); }
    void SetFontHeight(int Value);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int Value) { move(Value, y()); }
    void SetTop(int Value) { move(x(), Value); }
    void SetWidth(int Value) { resize(Value, height()); }
    void SetHeight(int Value) { resize(width(), Value); }
    bool Visible() const { return isVisible(); }

    // Makes the window visible and brings it to the front as the active window.
    // A window placed at the screen's centre is placed so on its first showing
    // only; later showings keep where it was last left.
    void Show();
    // Where a window of outer size Outer goes to be centred on a screen of size
    // Screen: never above or left of the screen's corner.
    static QPoint CentredOrigin(QSize Screen, QSize Outer);
    void Hide() { hide(); }

    TNotifyEvent OnCreate;

protected:
    // Builds the controls (uic's setupUi).
    virtual void ReadLayout() = 0;
    virtual const TPublishedMethods &PublishedMethods() const = 0;

    bool event(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void childEvent(QChildEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void BindHandlers();
    template <class TEvent>
    void BindEvent(QObject *Source, const char *Event, TEvent *Target,
                   std::function<TEvent(TForm &)> TPublishedMethod::*Maker);
    const TPublishedMethod &MethodNamed(const QString &Name) const;
    void ApplyWindowFlags();
    void PlaceAtScreenCentre();
    void UpdateShape();

    QString CaptionText;
    TBorderStyle Border = bsSizeable;
    TFormStyle Style = fsNormal;
    TPosition Placement = poDesigned;
    TColor BackgroundColor = 0x8000000F;
    TColor KeyColor = 0;
    bool ColorKeyed = false;
    bool EverShown = false;
    // The window manager tells the frame's size only once the window is
    // mapped: the centring is redone once with the real outer size.
    bool CentringAwaitsFrame = false;
};
