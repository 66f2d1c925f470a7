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

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/data';
  // With a GPU, SDL draws through WebGL. Without one the browser emulates WebGL on the processor,
  // which is slower than SDL's own software renderer: then that one draws.
  if (komorebiSoftwareWebGL())
    ENV.SDL_RENDER_DRIVER = 'software';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('komorebi-saves');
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
Module.komorebiRun = function (script) {
  var bytes = lengthBytesUTF8(script) + 1;
  var text = _malloc(bytes);
  try {
    stringToUTF8(script, text, bytes);
    return UTF8ToString(_komorebi_run(text));
  } finally {
    _free(text);
  }
};
