// The page's sound starts with the player's first activation: a browser lets an audio
// context run only after a tap, a click or a key. SDL hands its context over when it opens
// the sound; from then on every activation event (a finger lifted ends a tap: touchend,
// pointerup; a click; a key) resumes it, until it runs. A touchstart is no activation, and
// the game takes the taps' default action, so no click follows a tap on a phone.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function (context) {
    var events = ['pointerup', 'touchend', 'click', 'keydown'];
    function stop() {
      events.forEach(function (name) { window.removeEventListener(name, resume, true); });
    }
    function resume() {
      if (context.state === 'running' || context.state === 'closed') { stop(); return; }
      context.resume().then(function () { if (context.state === 'running') stop(); }, function () {});
    }
    events.forEach(function (name) { window.addEventListener(name, resume, true); });
  },
});
