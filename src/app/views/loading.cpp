/*
 * Drives a progress bar and percentage by polling. Show zeroes the display and stores the caller's
 * Data, then each Update asks GetProgress for a fraction and passes it to OnProgressChanged, which
 * writes both widgets.
 */
#include "app/views/loading.h"

#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"

#include <algorithm>
#include <cmath>
#include <string>

using GFramework::GUI::GUIParams;

void Loading::Bind(engine::Binder& bind) { bind.Field("progressSlider", progressSlider).Field("percentText", percentText); }

bool Loading::Show(const GUIParams& parameters) {
    OnProgressChanged(0);
    // A first parameter of another type clears the record; none keeps it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? *given : Data{};
    }
    return GUIBase::Show(parameters);
}

void Loading::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void Loading::Update() {
    GUIBase::Update();
    // Without a GetProgress function the display stays where it was last set.
    if (data.GetProgress) OnProgressChanged(std::clamp(data.GetProgress(), 0.0f, 1.0f));
}

void Loading::OnProgressChanged(float value) {
    if (progressSlider) progressSlider->SetValue(value);
    // Truncation keeps 100% for a full bar: 0.996 reads 99%, not 100%.
    if (percentText)
        percentText->SetText(engine::Localization::Substitute("{0}%", {std::to_string(static_cast<int>(std::trunc(value * 100)))}));
}
