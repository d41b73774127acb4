/*
 * Teaches the component registry to build four animation components from text attributes. Each
 * reader copies plain settings into the component through an AttributeReader, then loads the
 * resources the attributes name, and calls Done last. A resource that can't be used throws
 * std::invalid_argument with the component's name and the bad value, so a wrong name doesn't leave
 * a silently empty component.
 */
#include "engine/animation/animation_registration.h"

#include "engine/animation/animator.h"
#include "engine/scene/attribute_reader.h"
#include "engine/animation/line_trail.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/scene/component_registry.h"

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

void ReadAnimator(Animator& a, const Attributes& attributes) {
    AttributeReader read(attributes, "Animator");
    read.Float("speed", a.speed);
    read.Bool("unscaledTime", a.unscaledTime);
    std::string controller, clip;
    // The && makes SetController run only when the attribute was read, so an animator without one
    // isn't an error here.
    if (read.Text("controller", controller) && !a.SetController(controller))
        throw std::invalid_argument("Animator: controller '" + controller + "' can't be read");
    // Comes after the controller because the clip is looked up in it; swapping the two would look
    // for the clip before its controller is set.
    if (read.Text("clip", clip) && !a.Play(clip))
        throw std::invalid_argument("Animator: controller '" + controller + "' has no clip '" + clip + "'");
    read.Done();
}

void ReadRig(RigRenderer& r, const Attributes& attributes) {
    AttributeReader read(attributes, "RigRenderer");
    read.Renderer(r);
    read.Float("pixelsPerUnit", r.pixelsPerUnit);
    read.Float("speed", r.speed);
    std::string rig, blade, clip;
    // Level and loop are arguments of SetBlade and Play and not fields of the renderer, so they
    // are read into locals first. Without a blade the level has no effect, and without a clip
    // neither has loop.
    int level = 1;
    bool loop = true;
    read.Int("level", level);
    read.Bool("loop", loop);
    // The rig goes first, then the blade, then the clip, so that the later calls work on the rig
    // named in the same element.
    if (read.Text("rig", rig) && !r.SetRig(rig)) throw std::invalid_argument("RigRenderer: rig '" + rig + "' can't be used");
    if (read.Text("blade", blade) && !r.SetBlade(blade, level))
        throw std::invalid_argument("RigRenderer: blade '" + blade + "' can't be used");
    if (read.Text("clip", clip) && !r.Play(clip, loop))
        throw std::invalid_argument("RigRenderer: no clip '" + clip + "' (Idle, Swim, Swim_fast, Get_Hit)");
    read.Done();
}

// "0:20 0.5:8": a burst of 20 at the start of each cycle and 8 half a second in.
std::vector<ParticleBurst> Bursts(const std::string& text) {
    std::vector<ParticleBurst> bursts;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::size_t colon = word.find(':');
        ParticleBurst b;
        try {
            if (colon == std::string::npos) throw std::invalid_argument(word);
            // stof and stoi stop at the first character they can't read and report how far they
            // got. Comparing that with the full length refuses leftovers: "0.5x:8" reads 3
            // characters of the 4 before the colon and fails.
            std::size_t used = 0;
            b.time = std::stof(word.substr(0, colon), &used);
            if (used != colon) throw std::invalid_argument(word);
            std::string count = word.substr(colon + 1);
            b.count = std::stoi(count, &used);
            // Zero particles are accepted, a negative count is not.
            if (used != count.size() || b.count < 0) throw std::invalid_argument(word);
        } catch (const std::logic_error&) {
            throw std::invalid_argument("ParticleSystem: bursts=\"" + text + "\" should be time:count pairs, as \"0:20 0.5:8\"");
        }
        bursts.push_back(b);
    }
    return bursts;
}

void ReadParticles(ParticleSystem& p, const Attributes& attributes) {
    AttributeReader read(attributes, "ParticleSystem");
    read.Renderer(p);
    read.Float("duration", p.duration);
    read.Bool("looping", p.looping);
    read.Bool("playOnAwake", p.playOnAwake);
    read.Choice("stopAction", p.stopAction,
                {{"none", ParticleStopAction::None}, {"disable", ParticleStopAction::Disable},
                 {"destroy", ParticleStopAction::Destroy}});
    read.Int("maxParticles", p.maxParticles);
    read.Float("rateOverTime", p.rateOverTime);
    // The list is replaced as a whole, not added to. Without the attribute the component keeps the
    // bursts it has.
    if (const std::string* bursts = read.Find("bursts")) p.bursts = Bursts(*bursts);
    read.Range("startLifetime", p.startLifetime);
    read.Range("startSpeed", p.startSpeed);
    read.Range("startSize", p.startSize);
    read.Range("startRotation", p.startRotation);
    read.Range("rotationSpeed", p.rotationSpeed);
    // Copies the first colour to the second before startColor2 is read, so startColor alone gives
    // a single colour. Reading them the other way round would overwrite a startColor2 that was
    // given.
    if (read.Color("startColor", p.startColor)) p.startColor2 = p.startColor;
    read.Color("startColor2", p.startColor2);
    read.Floats("sizeOverLife", p.sizeOverLife);
    read.Colors("colorOverLife", p.colorOverLife);
    read.Float("gravity", p.gravity);
    read.Float("drag", p.drag);
    read.Choice("shape", p.shape, {{"circle", ParticleShape::Circle}, {"cone", ParticleShape::Cone}});
    read.Float("radius", p.radius);
    read.Bool("fromEdge", p.fromEdge);
    read.Float("angle", p.angle);
    read.Choice("space", p.space, {{"world", ParticleSpace::World}, {"local", ParticleSpace::Local}});
    read.Blend("blend", p.blend);
    std::string sprite;
    // SetSprite reports failure by returning false; turning that into an exception here names the
    // missing picture.
    if (read.Text("sprite", sprite) && !p.SetSprite(sprite))
        throw std::invalid_argument("ParticleSystem: no picture '" + sprite + "'");
    read.Done();
}

void ReadTrail(LineTrail& t, const Attributes& attributes) {
    AttributeReader read(attributes, "LineTrail");
    read.Renderer(t);
    read.Float("time", t.time);
    read.Float("width", t.width);
    read.Float("endWidthScale", t.endWidthScale);
    read.Float("minVertexDistance", t.minVertexDistance);
    read.Color("startColor", t.startColor);
    read.Color("endColor", t.endColor);
    read.Bool("emitting", t.emitting);
    read.Bool("scaleWithObject", t.scaleWithObject);
    read.Blend("blend", t.blend);
    std::string sprite;
    // As with particles, a trail without a sprite attribute is accepted, while a name that can't
    // be loaded is an error.
    if (read.Text("sprite", sprite) && !t.SetSprite(sprite)) throw std::invalid_argument("LineTrail: no picture '" + sprite + "'");
    read.Done();
}

}  // namespace

// The strings are the names the components are registered under, so renaming one breaks the
// content that uses it.
void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", ReadAnimator);
    registry.Register<LineTrail>("LineTrail", ReadTrail);
    registry.Register<ParticleSystem>("ParticleSystem", ReadParticles);
    registry.Register<RigRenderer>("RigRenderer", ReadRig);
}

}  // namespace engine
