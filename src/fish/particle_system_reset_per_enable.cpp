/*
 * Clear comes before Play so that particles left from the last showing vanish first; the child
 * lookup runs only while the reference is empty.
 */
#include "fish/particle_system_reset_per_enable.h"

#include "engine/animation/particle_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

void ParticleSystemResetPerEnable::OnEnabled() {
    if (!particle) particle = GetObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particle) {
        engine::Log::Error("Unfound particleSystem in {}", GetObject().name);
        return;
    }
    particle->Clear();
    particle->Play();
}
