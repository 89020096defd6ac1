// The PC speaker's beep: a short square wave through WebAudio. A browser lets
// a page make sound only after the user has pressed a key or clicked, which
// every bell of the package follows.
let audio = null;

export function bell() {
  try {
    audio ??= new AudioContext();
    if (audio.state === 'suspended') audio.resume();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    volume.gain.value = 0.08;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.15);
  } catch {
    // no sound on this browser: the bell is only a reminder
  }
}
