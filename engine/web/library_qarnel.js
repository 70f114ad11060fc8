// The page's side of the browser backend (engine/web/BrowserApi.h): WebGL drawing, text on a 2D
// canvas with the game's fonts, Web Audio, pointer and key input, localStorage and the page's
// notices. Linked with `--js-library`; every function here is called from C++.

var LibraryQarnel = {
  $QW__deps: ['$FS'],
  $QW: {
    gl: null,
    program: null,
    buffer: null,
    textures: {},      // id -> {tex}
    white: null,
    fonts: {},         // font file path -> CSS family name
    metrics: {},       // "path|size" -> [ascent, descent]
    measureCtx: null,
    textCanvas: null,
    textCtx: null,
    pointers: [],      // queued [id, phase, x, y]
    pointerIds: {},    // browser pointerId -> our small id
    keys: [],
    pageEvents: [],
    loop: null,
    repaint: false,
    firstFrame: false,
    noticeShown: {},
    audio: {ctx: null, decoder: null, buffers: {}, music: null, musicGain: null,
            musicVolume: 1, want: null, played: [], late: {}},

    canvas: function() { return Module['canvas']; },

    // The canvas fills the viewport (a phone's portrait screen) or, on a wide screen, a
    // portrait column in the middle; its pixels follow the device pixel ratio.
    fitCanvas: function() {
      var c = QW.canvas();
      var vw = window.innerWidth, vh = window.innerHeight;
      var cssW = Math.min(vw, Math.round(vh * 3 / 4)), cssH = vh;
      c.style.width = cssW + 'px';
      c.style.height = cssH + 'px';
      var dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(cssW * dpr)), h = Math.max(1, Math.round(cssH * dpr));
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
        QW.repaint = true;
        QW.wake();
      }
    },

    wake: function() {
      var loop = QW.loop;
      if (!loop) return;
      if (loop.timer) {
        clearTimeout(loop.timer);
        loop.timer = 0;
      }
      if (!loop.raf && !document.hidden) loop.raf = requestAnimationFrame(QW.tick);
    },

    // One frame; the game answers whether the next one is wanted at once.
    tick: function() {
      var loop = QW.loop;
      loop.raf = 0;
      var t0 = performance.now();
      var more = Module['_qarnel_frame'](t0 / 1000);
      var t1 = performance.now();
      var stats = window['qarnelStats'];
      stats['frames']++;
      stats['busyMs'] += t1 - t0;
      stats['recent'].push([t0, t1 - t0, more ? 1 : 0]);
      if (stats['recent'].length > 2000) stats['recent'].shift();
      if (!QW.firstFrame) {
        QW.firstFrame = true;
        performance.mark('qarnel-first-frame');
        document.documentElement.setAttribute('data-qarnel', 'running');
      }
      if (document.hidden) return;
      if (more) {
        loop.raf = requestAnimationFrame(QW.tick);
      } else {
        loop.timer = setTimeout(function() {
          loop.timer = 0;
          loop.raf = requestAnimationFrame(QW.tick);
        }, 100);
      }
    },

    // --- Audio ---
    unlockAudio: function() {
      var a = QW.audio;
      if (!a.ctx) {
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        a.ctx = new Ctx();
        a.musicGain = a.ctx.createGain();
        a.musicGain.gain.value = a.musicVolume;
        a.musicGain.connect(a.ctx.destination);
      }
      if (a.ctx.state === 'suspended' && !document.hidden) a.ctx.resume();
      QW.startWantedMusic();
    },

    // Sounds are decoded as soon as they are preloaded, before the first touch allows them to
    // play: an offline context decodes without asking, and its buffers play in any context.
    decode: function(path) {
      var a = QW.audio;
      if (a.buffers[path]) return;
      var decoder = a.ctx || a.decoder;
      if (!decoder) {
        var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        if (!Offline) return;
        decoder = a.decoder = new Offline(1, 1, 44100);
      }
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        a.buffers[path] = 'missing';
        console.warn('qarnel: cannot read sound ' + path);
        return;
      }
      a.buffers[path] = 'loading';
      var copy = bytes.slice().buffer;
      decoder.decodeAudioData(copy, function(buffer) {
        a.buffers[path] = buffer;
        if (a.want && a.want.path === path) QW.startWantedMusic();
        // An effect asked for while it was decoding still plays if it is not stale.
        var late = a.late[path];
        delete a.late[path];
        if (late && a.ctx && performance.now() - late.at < 250) QW.playEffect(path, late.volume);
      }, function() {
        a.buffers[path] = 'missing';
        console.warn('qarnel: cannot decode sound ' + path);
      });
    },

    playEffect: function(path, volume) {
      var a = QW.audio, buffer = a.buffers[path];
      if (!buffer || typeof buffer === 'string') return;
      var node = a.ctx.createBufferSource();
      node.buffer = buffer;
      var gain = a.ctx.createGain();
      gain.gain.value = volume;
      node.connect(gain);
      gain.connect(a.ctx.destination);
      node.start();
      a.played.push(path.split('/').pop());
    },

    startWantedMusic: function() {
      var a = QW.audio;
      if (!a.ctx || !a.want || a.music) return;
      var buffer = a.buffers[a.want.path];
      if (!buffer) {
        QW.decode(a.want.path);
        return;
      }
      if (typeof buffer === 'string') return;
      var node = a.ctx.createBufferSource();
      node.buffer = buffer;
      node.loop = a.want.loop;
      node.connect(a.musicGain);
      var want = a.want;
      node.onended = function() {
        if (a.music === node) {
          a.music = null;
          if (a.want === want && !want.loop) a.want = null;
        }
      };
      node.start();
      a.music = node;
      a.played.push(want.path.split('/').pop());
    },

    stopMusicNode: function() {
      var a = QW.audio;
      if (a.music) {
        var node = a.music;
        a.music = null;
        try { node.stop(); } catch (e) {}
      }
    },

    // --- Drawing helpers ---
    makeTexture: function() {
      var gl = QW.gl;
      var tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                    new Uint8Array([0, 0, 0, 0]));
      return tex;
    },

    upload: function(tex, source) {
      var gl = QW.gl;
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
    },

    // 64 x 64 magenta and grey checker, like the desktop's stand-in for a missing picture.
    checker: function() {
      var px = new Uint8Array(64 * 64 * 4);
      for (var y = 0; y < 64; y++) {
        for (var x = 0; x < 64; x++) {
          var i = (y * 64 + x) * 4, magenta = ((x >> 3) + (y >> 3)) % 2 === 0;
          px[i] = magenta ? 255 : 128; px[i + 1] = magenta ? 0 : 128;
          px[i + 2] = magenta ? 255 : 128; px[i + 3] = 255;
        }
      }
      return px;
    },

    fontCss: function(path, size) {
      var family = QW.fonts[path];
      return size + 'px ' + (family ? '"' + family + '"' : 'sans-serif');
    },

    notice: function(text) {
      window['qarnelNotices'] = (window['qarnelNotices'] || 0) + 1;
      var el = document.getElementById('qarnel-notice');
      if (!el) {
        console.warn('qarnel: ' + text);
        return;
      }
      el.textContent = text;
      el.hidden = false;
      clearTimeout(QW.noticeTimer);
      QW.noticeTimer = setTimeout(function() { el.hidden = true; }, 6000);
    },

    installInput: function() {
      var c = QW.canvas();
      var toCanvas = function(e) {
        var r = c.getBoundingClientRect();
        return [(e.clientX - r.left) * c.width / Math.max(1, r.width),
                (e.clientY - r.top) * c.height / Math.max(1, r.height)];
      };
      var smallId = function(pointerId) {
        var used = {};
        for (var k in QW.pointerIds) used[QW.pointerIds[k]] = true;
        var id = 0;
        while (used[id]) id++;
        QW.pointerIds[pointerId] = id;
        return id;
      };
      var queue = function(e, phase) {
        var id = QW.pointerIds[e.pointerId];
        if (phase === 0) {
          if (id !== undefined) return;
          id = smallId(e.pointerId);
        } else if (id === undefined) {
          return;
        }
        if (phase >= 2) delete QW.pointerIds[e.pointerId];
        var p = toCanvas(e);
        QW.pointers.push([id, phase, p[0], p[1]]);
        QW.wake();
      };
      c.addEventListener('pointerdown', function(e) {
        if (e.pointerType === 'mouse' && e.button !== 0) return;
        QW.unlockAudio();
        try { c.setPointerCapture(e.pointerId); } catch (err) {}
        queue(e, 0);
      });
      c.addEventListener('pointermove', function(e) { queue(e, 1); });
      c.addEventListener('pointerup', function(e) {
        QW.unlockAudio();  // some browsers allow sound only from the finger's lifting
        queue(e, 2);
      });
      c.addEventListener('pointercancel', function(e) { queue(e, 3); });
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      // A phone may take the GPU away from a page in the background: every texture is gone
      // then, so the page starts again once it is given back (the progress is saved).
      c.addEventListener('webglcontextlost', function(e) { e.preventDefault(); });
      c.addEventListener('webglcontextrestored', function() { window.location.reload(); });
      var keyCodes = {ArrowUp: 1, KeyW: 1, ArrowDown: 2, KeyS: 2, ArrowLeft: 3, KeyA: 3,
                      ArrowRight: 4, KeyD: 4};
      window.addEventListener('keydown', function(e) {
        var k = keyCodes[e.code];
        if (!k || e.repeat || e.altKey || e.ctrlKey || e.metaKey) return;
        e.preventDefault();
        QW.unlockAudio();
        QW.keys.push(k);
        QW.wake();
      });
      document.addEventListener('visibilitychange', function() {
        var a = QW.audio;
        if (document.hidden) {
          QW.pageEvents.push(1);
          if (a.ctx && a.ctx.state === 'running') a.ctx.suspend();
          // No animation frame comes while hidden: the game hears it now, saves and rests.
          var loop = QW.loop;
          if (loop) {
            if (loop.raf) cancelAnimationFrame(loop.raf);
            if (loop.timer) clearTimeout(loop.timer);
            loop.raf = 0;
            loop.timer = 0;
            QW.tick();
          }
        } else {
          QW.pageEvents.push(2);
          if (a.ctx && a.ctx.state === 'suspended') a.ctx.resume();
          QW.wake();
        }
      });
      window.addEventListener('resize', QW.fitCanvas);
    }
  },

  qwPrepare__deps: ['$QW'],
  qwPrepare: function(folderPtr) {
    var folder = UTF8ToString(folderPtr);
    window['qarnelStats'] = {'frames': 0, 'busyMs': 0, 'recent': []};
    // What the page's sound does, for the browser tests.
    window['qarnelAudio'] = function() {
      var a = QW.audio;
      return {'context': a.ctx ? a.ctx.state : 'none', 'played': a.played.slice()};
    };
    var loads = [];
    var names = [];
    try { names = FS.readdir(folder); } catch (e) {}
    names.forEach(function(name) {
      if (!/\.(ttf|otf)$/i.test(name)) return;
      var path = folder + '/' + name;
      var family = 'qarnel-' + name.replace(/[^A-Za-z0-9]/g, '-');
      var bytes = FS.readFile(path);
      var face = new FontFace(family, bytes.slice().buffer);
      loads.push(face.load().then(function(f) {
        document.fonts.add(f);
        QW.fonts[path] = family;
      }, function() {
        console.warn('qarnel: cannot read font ' + path);
      }));
    });
    Promise.all(loads).then(function() { Module['_qarnel_start'](); });
  },

  qwStartLoop__deps: ['$QW'],
  qwStartLoop: function() {
    QW.loop = {raf: 0, timer: 0};
    QW.wake();
  },

  qwQueryParam: function(namePtr, out, size) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(namePtr));
    if (value === null) return 0;
    stringToUTF8(value, out, size);
    return 1;
  },

  qwBrowserLanguage: function(out, size) {
    stringToUTF8(navigator.language || 'en', out, size);
  },

  qwGlInit__deps: ['$QW'],
  qwGlInit: function() {
    var c = QW.canvas();
    QW.fitCanvas();
    var attrs = {alpha: false, antialias: false, depth: false, stencil: false,
                 premultipliedAlpha: true, preserveDrawingBuffer: false};
    var gl = c.getContext('webgl', attrs) || c.getContext('experimental-webgl', attrs);
    if (!gl) return 0;
    QW.gl = gl;
    var compile = function(type, source) {
      var s = gl.createShader(type);
      gl.shaderSource(s, source);
      gl.compileShader(s);
      if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) console.error(gl.getShaderInfoLog(s));
      return s;
    };
    var vs = compile(gl.VERTEX_SHADER,
      'attribute vec2 aPos; attribute vec2 aUv; attribute vec4 aTint;' +
      'varying vec2 vUv; varying vec4 vTint;' +
      'void main() { gl_Position = vec4(aPos, 0.0, 1.0); vUv = aUv;' +
      ' vTint = vec4(aTint.rgb * aTint.a, aTint.a); }');
    // Textures hold premultiplied colour, so edges filter without dark fringes.
    var fs = compile(gl.FRAGMENT_SHADER,
      'precision mediump float; uniform sampler2D uTex; varying vec2 vUv; varying vec4 vTint;' +
      'void main() { gl_FragColor = texture2D(uTex, vUv) * vTint; }');
    var p = gl.createProgram();
    gl.attachShader(p, vs);
    gl.attachShader(p, fs);
    gl.bindAttribLocation(p, 0, 'aPos');
    gl.bindAttribLocation(p, 1, 'aUv');
    gl.bindAttribLocation(p, 2, 'aTint');
    gl.linkProgram(p);
    gl.useProgram(p);
    QW.program = p;
    QW.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, QW.buffer);
    gl.enableVertexAttribArray(0);
    gl.enableVertexAttribArray(1);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 32, 0);
    gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 32, 8);
    gl.vertexAttribPointer(2, 4, gl.FLOAT, false, 32, 16);
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    QW.white = QW.makeTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                  new Uint8Array([255, 255, 255, 255]));
    QW.measureCtx = document.createElement('canvas').getContext('2d');
    QW.textCanvas = document.createElement('canvas');
    QW.textCtx = QW.textCanvas.getContext('2d', {willReadFrequently: false});
    QW.installInput();
    return 1;
  },

  qwFrameSize__deps: ['$QW'],
  qwFrameSize: function(w, h) {
    var c = QW.canvas();
    HEAP32[w >> 2] = c.width;
    HEAP32[h >> 2] = c.height;
  },

  qwBeginFrame__deps: ['$QW'],
  qwBeginFrame: function(w, h) {
    var gl = QW.gl;
    gl.viewport(0, 0, w, h);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },

  qwTakeRepaint__deps: ['$QW'],
  qwTakeRepaint: function() {
    var r = QW.repaint;
    QW.repaint = false;
    return r ? 1 : 0;
  },

  qwDrawTriangles__deps: ['$QW'],
  qwDrawTriangles: function(texture, vertices, count) {
    var gl = QW.gl;
    var entry = texture ? QW.textures[texture] : null;
    if (texture && !entry) return;  // released since it was drawn: nothing, not a white square
    gl.bindTexture(gl.TEXTURE_2D, entry ? entry.tex : QW.white);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 8),
                  gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, count);
  },

  qwScissor__deps: ['$QW'],
  qwScissor: function(enabled, x, y, w, h) {
    var gl = QW.gl;
    if (!enabled) {
      gl.disable(gl.SCISSOR_TEST);
      return;
    }
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, y, w, h);
  },

  qwLoadTexture__deps: ['$QW'],
  qwLoadTexture: function(id, pathPtr) {
    var path = UTF8ToString(pathPtr);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return 0;
    }
    var entry = {tex: QW.makeTexture()};
    QW.textures[id] = entry;
    var type = /\.jpe?g$/i.test(path) ? 'image/jpeg' : 'image/png';
    createImageBitmap(new Blob([bytes], {type: type}),
                      {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'})
      .then(function(bitmap) {
        if (QW.textures[id] !== entry) return;  // released meanwhile
        QW.upload(entry.tex, bitmap);
        bitmap.close();
        QW.repaint = true;
        QW.wake();
      }, function() {
        if (QW.textures[id] !== entry) return;
        console.error('qarnel: cannot decode image "' + path + '": showing a placeholder');
        var gl = QW.gl;
        gl.bindTexture(gl.TEXTURE_2D, entry.tex);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 64, 64, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                      QW.checker());
        QW.repaint = true;
        QW.wake();
      });
    return 1;
  },

  qwPlaceholderTexture__deps: ['$QW'],
  qwPlaceholderTexture: function(id) {
    var gl = QW.gl;
    var tex = QW.makeTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 64, 64, 0, gl.RGBA, gl.UNSIGNED_BYTE, QW.checker());
    QW.textures[id] = {tex: tex};
  },

  qwReleaseTexture__deps: ['$QW'],
  qwReleaseTexture: function(id) {
    var entry = QW.textures[id];
    if (!entry) return;
    QW.gl.deleteTexture(entry.tex);
    delete QW.textures[id];
  },

  qwCapture__deps: ['$QW'],
  qwCapture: function(pathPtr) {
    var gl = QW.gl, w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    var px = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, px);
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    var ctx = canvas.getContext('2d');
    var image = ctx.createImageData(w, h);
    for (var row = 0; row < h; row++) {  // GL rows run bottom-up
      image.data.set(px.subarray((h - 1 - row) * w * 4, (h - row) * w * 4), row * w * 4);
    }
    ctx.putImageData(image, 0, 0);
    var base64 = canvas.toDataURL('image/png').split(',')[1];
    var text = atob(base64);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    try {
      FS.writeFile(UTF8ToString(pathPtr), bytes);
    } catch (e) {
      return 0;
    }
    return 1;
  },

  qwMeasureText__deps: ['$QW'],
  qwMeasureText: function(fontPtr, size, textPtr) {
    var ctx = QW.measureCtx;
    ctx.font = QW.fontCss(UTF8ToString(fontPtr), size);
    return Math.ceil(ctx.measureText(UTF8ToString(textPtr)).width);
  },

  qwFontMetrics__deps: ['$QW'],
  qwFontMetrics: function(fontPtr, size, ascentPtr, descentPtr) {
    var path = UTF8ToString(fontPtr);
    var key = path + '|' + size;
    var m = QW.metrics[key];
    if (!m) {
      var ctx = QW.measureCtx;
      ctx.font = QW.fontCss(path, size);
      var t = ctx.measureText('Hg');
      var ascent = t.fontBoundingBoxAscent, descent = t.fontBoundingBoxDescent;
      if (!(ascent > 0)) ascent = size * 0.8;
      if (!(descent >= 0)) descent = size * 0.2;
      m = QW.metrics[key] = [ascent, descent];
    }
    HEAPF32[ascentPtr >> 2] = m[0];
    HEAPF32[descentPtr >> 2] = m[1];
  },

  qwTextBegin__deps: ['$QW'],
  qwTextBegin: function(w, h, fontPtr, size, r, g, b) {
    var c = QW.textCanvas, ctx = QW.textCtx;
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    } else {
      ctx.clearRect(0, 0, w, h);
    }
    ctx.font = QW.fontCss(UTF8ToString(fontPtr), size);
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
  },

  qwTextLine__deps: ['$QW'],
  qwTextLine: function(textPtr, x, baseline) {
    QW.textCtx.fillText(UTF8ToString(textPtr), x, baseline);
  },

  qwTextEnd__deps: ['$QW'],
  qwTextEnd: function(id) {
    var entry = {tex: QW.makeTexture()};
    QW.upload(entry.tex, QW.textCanvas);
    QW.textures[id] = entry;
  },

  qwAudioPreload__deps: ['$QW'],
  qwAudioPreload: function(pathPtr) {
    QW.decode(UTF8ToString(pathPtr));
  },

  qwAudioPlayEffect__deps: ['$QW'],
  qwAudioPlayEffect: function(pathPtr, volume) {
    var a = QW.audio, path = UTF8ToString(pathPtr);
    QW.decode(path);
    // Before the first touch the page may not sound; a context still resuming plays it late.
    if (!a.ctx || document.hidden) return;
    var buffer = a.buffers[path];
    if (buffer === 'loading') {
      a.late[path] = {at: performance.now(), volume: volume};
      return;
    }
    QW.playEffect(path, volume);
  },

  qwAudioPlayMusic__deps: ['$QW'],
  qwAudioPlayMusic: function(pathPtr, loop, volume) {
    var a = QW.audio;
    QW.stopMusicNode();
    if (volume >= 0) {
      a.musicVolume = volume;
      if (a.musicGain) a.musicGain.gain.value = volume;
    }
    a.want = {path: UTF8ToString(pathPtr), loop: !!loop};
    QW.startWantedMusic();
  },

  qwAudioStopMusic__deps: ['$QW'],
  qwAudioStopMusic: function() {
    QW.audio.want = null;
    QW.stopMusicNode();
  },

  qwAudioMusicVolume__deps: ['$QW'],
  qwAudioMusicVolume: function(volume) {
    var a = QW.audio;
    a.musicVolume = volume;
    if (a.musicGain) a.musicGain.gain.value = volume;
  },

  qwNextPointer__deps: ['$QW'],
  qwNextPointer: function(id, phase, x, y) {
    var p = QW.pointers.shift();
    if (!p) return 0;
    HEAP32[id >> 2] = p[0];
    HEAP32[phase >> 2] = p[1];
    HEAPF32[x >> 2] = p[2];
    HEAPF32[y >> 2] = p[3];
    return 1;
  },

  qwNextKey__deps: ['$QW'],
  qwNextKey: function() {
    return QW.keys.length ? QW.keys.shift() : 0;
  },

  qwNextPageEvent__deps: ['$QW'],
  qwNextPageEvent: function() {
    return QW.pageEvents.length ? QW.pageEvents.shift() : 0;
  },

  qwStorageGet: function(keyPtr, failedPtr) {
    HEAP32[failedPtr >> 2] = 0;
    var value;
    try {
      value = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      HEAP32[failedPtr >> 2] = 1;
      return 0;
    }
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
  },

  qwStorageSet: function(keyPtr, valuePtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(valuePtr));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  qwStorageHas: function(keyPtr) {
    try {
      return window.localStorage.getItem(UTF8ToString(keyPtr)) !== null ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  qwNotice__deps: ['$QW'],
  qwNotice: function(textPtr) {
    QW.notice(UTF8ToString(textPtr));
  },

  // Analytics stay in localStorage ("qarnel.analytics", the latest 500); the host has printed
  // each line to the console already.
  qwAnalytics: function(linePtr) {
    var line = UTF8ToString(linePtr);
    try {
      var kept = window.localStorage.getItem('qarnel.analytics');
      var lines = kept ? kept.split('\n') : [];
      lines.push(line);
      if (lines.length > 500) lines = lines.slice(lines.length - 500);
      window.localStorage.setItem('qarnel.analytics', lines.join('\n'));
    } catch (e) {
      // Storage full or blocked: the console still has the event.
    }
  },

  qwShareText__deps: ['$QW'],
  qwShareText: function(textPtr) {
    var text = UTF8ToString(textPtr);
    if (navigator.share) {
      navigator.share({text: text}).catch(function() {});
    } else if (navigator.clipboard) {
      navigator.clipboard.writeText(text).then(function() {
        QW.notice('Copied to the clipboard');
      }, function() {
        QW.notice(text);
      });
    } else {
      QW.notice(text);
    }
  },

  qwShareImage__deps: ['$QW'],
  qwShareImage: function(pathPtr, textPtr) {
    var path = UTF8ToString(pathPtr), text = UTF8ToString(textPtr);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      console.warn('qarnel: no screenshot at ' + path);
      return;
    }
    var name = path.split('/').pop();
    var blob = new Blob([bytes], {type: 'image/png'});
    var file = typeof File === 'function' ? new File([blob], name, {type: 'image/png'}) : null;
    if (file && navigator.canShare && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], text: text}).catch(function() {});
      return;
    }
    // No sharing of files here: the screenshot is downloaded and the text copied.
    var url = URL.createObjectURL(blob);
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(function() {});
  }
};

autoAddDeps(LibraryQarnel, '$QW');
mergeInto(LibraryManager.library, LibraryQarnel);
