// The replay driver of the web build under node: a sound device that plays nothing, as SDL's dummy
// driver does on Linux (which needs a thread the web build has not). SDL opens it as the browser's
// Web Audio, so sounds load and play as the game asks and the replay's list of sounds is the same.
if (typeof AudioContext === 'undefined' && typeof process === 'object') {
  globalThis.AudioContext = class {
    constructor() {
      this.sampleRate = 22050; // the rate the game asks for, which SDL's dummy driver on Linux keeps
      this.destination = {};
      this.state = 'running';
      this.currentTime = 0;
    }
    createScriptProcessor() {
      return { connect() {}, disconnect() {}, onaudioprocess: null };
    }
    resume() { return Promise.resolve(); }
    suspend() { return Promise.resolve(); }
    close() { return Promise.resolve(); }
  };
  // SDL looks for a microphone and for the page to resume sound on a click: neither is here.
  if (typeof navigator === 'undefined') globalThis.navigator = {};
  if (typeof document === 'undefined') globalThis.document = { addEventListener() {}, getElementById() { return null; } };
}
