// Runs inside the game's module before main(): the save folder and the page's hooks.
//
// The game keeps its SQLite save in $XDG_DATA_HOME/komorebi/save.db like on the desktop. Here that
// folder is emscripten's IDBFS: a file system in memory that is loaded from the browser's IndexedDB
// before main() starts and copied back after every commit of the save (komorebiPersist, called by
// the store). A copy asked for while one is under way is run right after it, so none is lost.
function komorebiSoftwareWebGL() {
  try {
    var gl = document.createElement('canvas').getContext('webgl');
    if (!gl)
      return true;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var renderer = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    var lose = gl.getExtension('WEBGL_lose_context');
    if (lose)
      lose.loseContext();
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(renderer);
  } catch (e) {
    return true;
  }
}

// The page's safe area in CSS pixels, top, right, bottom, left: how far a phone's
// notch, rounded corners and home bar reach in (the game keeps its picture inside it and carries
// its backdrops on under them). Read from CSS, which alone knows env(safe-area-inset-*).
(function () {
  var probe = null;
  function measure() {
    if (!probe) {
      probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    Module.komorebiSafeInsets = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].map(function (side) {
      return parseFloat(style[side]) || 0;
    });
  }
  Module.komorebiMeasureSafeArea = measure;
  window.addEventListener('resize', function () { requestAnimationFrame(measure); });
  window.addEventListener('orientationchange', function () { requestAnimationFrame(measure); });
})();

// Which renderer draws: ?renderer=software or ?renderer=webgl in the address chooses (for the
// page's tests, or a player whose graphics driver misbehaves); otherwise WebGL where the browser
// runs it on a GPU, and SDL's own software renderer where the browser would emulate WebGL on the
// processor, which is slower.
function komorebiUseSoftware() {
  var asked = new URLSearchParams(location.search).get('renderer');
  if (asked == 'software' || asked == 'webgl')
    return asked == 'software';
  return komorebiSoftwareWebGL();
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/data';
  if (komorebiUseSoftware())
    ENV.SDL_RENDER_DRIVER = 'software';
  Module.komorebiMeasureSafeArea();
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('komorebi-saves');
  // The save is read only once this page holds the game: a second tab on the same site waits.
  komorebiHoldTheGame(function () {
    FS.syncfs(true, function (err) {
      if (err) {
        // No IndexedDB (a private window in some browsers): the game still runs, without keeping
        // progress past the page.
        console.warn('komorebi: the saved games cannot be read from this browser (' + err + ')');
        Module.komorebiNoStorage = true;
      }
      removeRunDependency('komorebi-saves');
    });
  });
});

// One game per site at a time: two tabs on the same save would both write it, the last one
// winning. The page that holds the browser's lock plays (until it is closed, when the browser lets
// the lock go); another tab says so (Module.komorebiOtherTab, the page's) and starts by itself,
// on the save as the first left it, as soon as the lock is free. Without the Web Locks API a
// BroadcastChannel asks whether another tab plays, once.
function komorebiHoldTheGame(start) {
  var forever = function () { return new Promise(function () {}); };
  var waiting = function (yes) {
    if (typeof Module.komorebiOtherTab == 'function')
      Module.komorebiOtherTab(yes);
  };
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('komorebi-game', { ifAvailable: true }, function (lock) {
      if (lock) {
        start();
        return forever();
      }
      waiting(true);
      navigator.locks.request('komorebi-game', function () {
        waiting(false);
        start();
        return forever();
      });
    });
    return;
  }
  if (typeof BroadcastChannel != 'function') {
    start();
    return;
  }
  var channel = new BroadcastChannel('komorebi-game');
  var answered = false;
  channel.onmessage = function (e) {
    if (e.data == 'playing?' && Module.komorebiPlaying)
      channel.postMessage('playing');
    else if (e.data == 'playing')
      answered = true;
  };
  channel.postMessage('playing?');
  setTimeout(function () {
    if (answered) {
      waiting(true);
      return;
    }
    Module.komorebiPlaying = true;
    start();
  }, 300);
}

(function () {
  var busy = false, again = false;
  Module.komorebiPersisted = 0;   // finished copies, for the page's tests
  function copy() {
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err && !Module.komorebiNoStorage)
        console.warn('komorebi: the game could not be saved in this browser (' + err + ')');
      else
        Module.komorebiPersisted++;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  Module.komorebiPersist = function () {
    if (Module.komorebiNoStorage)
      return;
    if (busy)
      again = true;
    else
      copy();
  };
})();

// Runs headless-driver commands on the game the page shows (see src/app/web_page.h) and returns
// their output: Module.komorebiRun('dump') gives the game's values as one line of JSON.
// Module.komorebiPlay(script, seed) plays them on a new game of its own with that seed.
function komorebiWithString(script, call) {
  var bytes = lengthBytesUTF8(script) + 1;
  var text = _malloc(bytes);
  try {
    stringToUTF8(script, text, bytes);
    return UTF8ToString(call(text));
  } finally {
    _free(text);
  }
}
Module.komorebiRun = function (script) {
  return komorebiWithString(script, function (text) { return _komorebi_run(text); });
};
Module.komorebiPlay = function (script, seed) {
  return komorebiWithString(script, function (text) { return _komorebi_play(text, seed); });
};

// The page's file picker for セーブを読み込む (engine/services.cpp asks for it). A file input opens
// only on the player's own tap in most phone browsers, so the page shows a small panel of its own
// with a real button; the chosen file is copied into the game's file system and handed to the
// game (app/web_page.cpp), which looks at it as it looks at its own save.
(function () {
  var chosen = 0;
  function close(panel) {
    if (panel && panel.parentNode)
      panel.parentNode.removeChild(panel);
  }
  Module.komorebiChooseFile = function () {
    close(document.getElementById('chooser'));
    var panel = document.createElement('div');
    panel.id = 'chooser';
    panel.innerHTML = '<p>読み込むセーブのファイルを選んでください</p>' +
      '<label class="choose">ファイルを選ぶ<input type="file" hidden></label>' +
      '<button type="button" class="cancel">やめる</button>';
    var input = panel.querySelector('input');
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      close(panel);
      if (!file)
        return;
      file.arrayBuffer().then(function (buffer) {
        var folder = '/tmp/komorebi-in';
        try {
          FS.mkdirTree(folder);
        } catch (e) {
        }
        var path = folder + '/chosen-' + (++chosen) + '.db';
        FS.writeFile(path, new Uint8Array(buffer));
        var bytes = lengthBytesUTF8(path) + 1;
        var text = _malloc(bytes);
        stringToUTF8(path, text, bytes);
        _komorebi_file_chosen(text);
        _free(text);
      }, function (err) {
        console.warn('komorebi: the file could not be read (' + err + ')');
      });
    });
    panel.querySelector('.cancel').addEventListener('click', function () { close(panel); });
    document.body.appendChild(panel);
  };
})();
