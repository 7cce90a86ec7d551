/*
 * Gives the current tool its particles and its looping sound. UseMode sets _DrawMode first, then
 * SetParticle and SetAudio look up the defaults by it and leave both stopped. HeldStep starts them
 * through PlayEffects, and StopEffects ends them. Both of those use m_AudioSource unchecked, so
 * SetAudio must have run before; OnCreate sees to that by choosing the pencil.
 */
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "paint/colvane.h"

namespace paint {
namespace {

struct Effects {
  std::string_view particles;
  std::string_view clip;
};

// In the order of DrawMode.
constexpr std::array<Effects, 10> kDefaultEffects{{
    {"Colvane/PencilParticle", "Colvane/pencil"},
    {"Colvane/BrushParticle", "Colvane/brush"},
    {"Colvane/SprayParticle", "Colvane/spray"},
    {"Colvane/ScatterParticle", "Colvane/spray"},
    {"Colvane/ScatterParticle", "Colvane/spray"},
    {"Colvane/WipeParticle", "Colvane/spray"},
    {"Colvane/BrushParticle", "Colvane/brush"},
    {},
    {},
    {"Colvane/BrushParticle", "Colvane/brush"},
}};

constexpr float kLeastRateShare = 0.1f;

// `at` throws for a mode without a row, so a new DrawMode needs its row at the same position.
const Effects& DefaultsOf(DrawMode mode) { return kDefaultEffects.at(static_cast<size_t>(mode)); }

}  // namespace

void Colvane::SetParticle(Template particlePrefab) {
  if (m_ParticleGO) m_ParticleGO.DestroyNow();
  if (!particlePrefab) particlePrefab = Resources::Load(DefaultsOf(_DrawMode).particles);
  if (!particlePrefab) return;

  m_ParticleGO = Instantiate(particlePrefab, object);
  m_ParticlePS = m_ParticleGO.Get<ParticleSystem>();
  m_ParticlePS->Stop();
  m_ParticlePS->startColor = _PaintColor.ToColor();
  // Keeps the template's rate aside for IE_ChangeParticleRate and sets the live one to 0.
  m_ParticleStartRate = std::exchange(m_ParticlePS->rateOverTime, 0);
}

void Colvane::SetAudio(AudioClip audioClip) {
  if (!m_AudioSource) m_AudioSource = object.AddChild("Audio").Add<AudioSource>();
  const std::string_view fallback = DefaultsOf(_DrawMode).clip;
  if (!audioClip && AudioClip::Exists(fallback)) audioClip = AudioClip::Find(fallback);
  m_AudioSource->Stop();
  m_AudioSource->clip = audioClip;
  m_AudioSource->loop = true;
}

void Colvane::PlayEffects() {
  if (_CanParticle && m_ParticlePS) {
    // The camera needs no check: HeldStep comes here only after FollowPointer has found one.
    m_ParticleGO.SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    m_ParticlePS->Play();
    StartRoutine(IE_ChangeParticleRate(m_ParticleStartRate));
  }
  // Runs at each held step, so a clip that is already playing must not be started again.
  if (_CanAudio && m_AudioSource->clip && !m_AudioSource->IsPlaying()) m_AudioSource->Play();
}

void Colvane::StopEffects() {
  if (m_ParticlePS) {
    m_ParticlePS->Stop();
    m_ParticlePS->rateOverTime = 0;
  }
  m_AudioSource->Stop();
}

Routine Colvane::IE_ChangeParticleRate(float rate) {
  co_await EndOfFrame();
  // A rate of 20 and a draw of 0.5 give 20 * (0.5 + 0.1) = 12. The system may be gone after the
  // wait, hence the test.
  if (m_ParticlePS) m_ParticlePS->rateOverTime = rate * (Random::Value() + kLeastRateShare);
}

}  // namespace paint
