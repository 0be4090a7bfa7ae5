#pragma once
#include "NotifyEvent.h"

#include <functional>
#include <string_view>
#include <vector>

class TForm;

// A handler method of a form, found by its name when the form's stored layout
// binds the events of its controls. Exactly one of the two makers is set.
struct TPublishedMethod {
    std::string_view Name;
    std::function<TNotifyEvent(TForm &)> MakeNotify;
    std::function<TMouseEvent(TForm &)> MakeMouse;
};

using TPublishedMethods = std::vector<TPublishedMethod>;

template <class TDerived>
TPublishedMethod Publish(std::string_view Name, void (TDerived::*Method)(QObject *)) {
    return {Name,
            [Method](TForm &Form) -> TNotifyEvent {
                auto *Self = static_cast<TDerived *>(&Form);
                return [Self, Method](QObject *Sender) { (Self->*Method)(Sender); };
            },
            {}};
}

template <class TDerived>
TPublishedMethod Publish(std::string_view Name,
                         void (TDerived::*Method)(QObject *, TMouseButton, TShiftState, int, int)) {
    return {Name, {}, [Method](TForm &Form) -> TMouseEvent {
                auto *Self = static_cast<TDerived *>(&Form);
                return
                    [Self, Method](QObject *Sender, TMouseButton Button, TShiftState Shift, int X,
                                   int Y) { (Self->*Method)(Sender, Button, Shift, X, Y); };
            }};
}
