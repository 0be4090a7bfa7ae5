#pragma once

// While one of these lives, every control constructed is marked as being read
// from a stored layout, until its form calls TControl::FinishLoading.
class TLayoutReading {
public:
    TLayoutReading();
    ~TLayoutReading();
    TLayoutReading(const TLayoutReading &) = delete;
    TLayoutReading &operator=(const TLayoutReading &) = delete;
};
