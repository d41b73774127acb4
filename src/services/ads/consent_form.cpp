/*
 * Passes the player's choice from the form's two buttons to the current consent service, true for
 * agree and false for decline; without current services a click does nothing.
 */
#include "services/ads/consent_form.h"

#include "engine/ui/xml/binder.h"
#include "platform/consent.h"
#include "platform/services.h"

void ConsentForm::Bind(engine::Binder& bind) {
    bind.Action("OnAgreeClicked", &ConsentForm::OnAgreeClicked);
    bind.Action("OnDeclineClicked", &ConsentForm::OnDeclineClicked);
}

void ConsentForm::OnAgreeClicked() {
    if (platform::Services::HasCurrent()) platform::Services::Current().Consent().AnswerForm(true);
}

void ConsentForm::OnDeclineClicked() {
    if (platform::Services::HasCurrent()) platform::Services::Current().Consent().AnswerForm(false);
}
