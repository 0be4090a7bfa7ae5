/*
 * Loads a tree of named widgets with their rectangles from an XML layout and answers lookups by
 * name. The constructor reads the file in one pass, and a stack of open widgets ties each one to
 * its parent; the lookups then only read the finished table. Names are its keys, so a missing or
 * repeated one is refused. Failures end in a std::runtime_error that gives the path.
 */
#include "OverlayLayout.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

#include <stdexcept>

namespace {
[[noreturn]] void Fail(const QString &Path, const QString &Why) {
    throw std::runtime_error(QStringLiteral("stored layout %1: %2").arg(Path, Why).toStdString());
}

// Reads the <rect> of a geometry property; the reader stands on its start.
QRect ReadRect(QXmlStreamReader &Reader) {
    // Moving keeps the size and setting the size keeps the corner, so the four elements may come
    // in any order.
    QRect Rect;
    while (Reader.readNextStartElement()) {
        // Leaves the reader on the element's end tag, which has the same name, so name() still
        // serves below. Text that is no number gives 0.
        const int Value = Reader.readElementText().toInt();
        if (Reader.name() == u"x")
            Rect.moveLeft(Value);
        else if (Reader.name() == u"y")
            Rect.moveTop(Value);
        else if (Reader.name() == u"width")
            Rect.setWidth(Value);
        else if (Reader.name() == u"height")
            Rect.setHeight(Value);
    }
    return Rect;
}
} // namespace

TOverlayLayout::TOverlayLayout(const QString &Path) : Path(Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        Fail(Path, File.errorString());
    QXmlStreamReader Reader(&File);
    // The widgets enclosing the reader's place, innermost last.
    QStringList Open;
    bool InGeometry = false;
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement()) {
            if (Reader.name() == u"widget") {
                const QString Name =
                    Reader.attributes().value(QLatin1StringView("name")).toString();
                if (Name.isEmpty() || Controls.contains(Name))
                    Fail(Path, QStringLiteral("a widget without a name of its own at line %1")
                                   .arg(Reader.lineNumber()));
                TControl &Added = Controls[Name];
                if (!Open.isEmpty()) {
                    Added.Parent = Open.last();
                    Controls[Open.last()].Children.append(Name);
                }
                Open.append(Name);
            } else if (Reader.name() == u"property" && !Open.isEmpty()) {
                // Rectangles of other properties are passed over, as they are not the widget's
                // place.
                InGeometry = Reader.attributes().value(QLatin1StringView("name")) == u"geometry";
            } else if (Reader.name() == u"rect" && InGeometry) {
                Controls[Open.last()].Bounds = ReadRect(Reader);
            }
        } else if (Reader.isEndElement()) {
            if (Reader.name() == u"widget")
                Open.removeLast();
            else if (Reader.name() == u"property")
                InGeometry = false;
        }
    }
    // atEnd() is also true after a parse error, so the loop alone does not show that the file was
    // complete.
    if (Reader.hasError())
        Fail(Path,
             QStringLiteral("line %1: %2").arg(Reader.lineNumber()).arg(Reader.errorString()));
    if (Controls.isEmpty())
        Fail(Path, QStringLiteral("no widget in it"));
}

const TOverlayLayout &TOverlayLayout::Stored() {
    // Read at the first call and shared from then on; if reading throws, the next call tries
    // again.
    static const TOverlayLayout Layout(QStringLiteral(VEXO_STORED_LAYOUT));
    return Layout;
}

const TOverlayLayout::TControl &TOverlayLayout::Control(const QString &Name) const {
    const auto Found = Controls.constFind(Name);
    if (Found == Controls.constEnd())
        Fail(Path, QStringLiteral("no control named \"%1\"").arg(Name));
    return *Found;
}

QRect TOverlayLayout::Bounds(const QString &ControlName) const {
    const TControl &Found = Control(ControlName);
    if (!Found.Bounds)
        Fail(Path, QStringLiteral("\"%1\" has no stored geometry").arg(ControlName));
    return *Found.Bounds;
}

// Empty for an outermost widget.
QString TOverlayLayout::ParentOf(const QString &ControlName) const {
    return Control(ControlName).Parent;
}

QStringList TOverlayLayout::ChildrenOf(const QString &Name) const {
    return Control(Name).Children;
}
