// An Emscripten library that defines what imports.h declares. It only turns pointers into values and views.
mergeInto(LibraryManager.library, {
  $floatsAt: function (pointer, count) { return HEAPF32.subarray(pointer >> 2, (pointer >> 2) + count); },
  $wordsAt: function (pointer, count) { return HEAPU32.subarray(pointer >> 2, (pointer >> 2) + count); },
  $pointAt__deps: ['$floatsAt'],
  $pointAt: function (pointer) { return floatsAt(pointer, 2); },

  PageUnixSeconds: function () { return Date.now() / 1000; },
  PageUtcOffsetSeconds: function () { return -60 * new Date().getTimezoneOffset(); },
  PageIsOnline: function () { return navigator.onLine; },
  PageOpenLink: function (url) { return Module.device.openLink(UTF8ToString(url)); },
  PageVibrate__deps: ['$wordsAt'],
  PageVibrate: function (pattern, count) { Module.device.vibrate(Array.from(wordsAt(pattern, count))); },
  PageShowKeyboard: function (shown) { Module.keyboard.show(!!shown); },

  PageReadSave__deps: ['malloc'],
  PageReadSave: function (copy) {
    var text = Module.save.read(copy);
    return text === null ? 0 : allocateUTF8(text);
  },
  PageJudgeSave: function (copy, sound) { Module.save.judge(copy, !!sound); },
  PageWriteSave: function (text) { Module.save.write(UTF8ToString(text)); },
  PageAppendEvent: function (line) { Module.save.appendEvent(UTF8ToString(line)); },

  PageLoadClip__deps: ['$floatsAt'],
  PageLoadClip: function (clip, samples, count, sampleRate) {
    Module.sound.load(clip, floatsAt(samples, count), sampleRate);
  },
  PageDropClip: function (clip) { Module.sound.drop(clip); },
  PageStartVoice: function (voice, clip, volume, loop) { Module.sound.start(voice, clip, volume, !!loop); },
  PageSetVoiceVolume: function (voice, volume) { Module.sound.setVolume(voice, volume); },
  PageStopVoice: function (voice) { Module.sound.stop(voice); },
  PagePauseSound: function (paused) { Module.sound.hold('game', !!paused); },

  PageBuildMesh__deps: ['$floatsAt', '$pointAt', '$wordsAt'],
  PageBuildMesh: function (ground, groundPoints, obstacles, obstaclePoints, recipeJson) {
    var recipe = JSON.parse(UTF8ToString(recipeJson));
    return Module.mesh.build(floatsAt(ground, groundPoints * 2), floatsAt(obstacles, obstaclePoints * 2), recipe);
  },
  PageNearestPlace: function (point, range, nearest) {
    return Module.mesh.nearestPlace(pointAt(point), range, pointAt(nearest));
  },
  PageNearestOn: function (polygon, point, nearest) {
    Module.mesh.nearestOn(polygon, pointAt(point), pointAt(nearest));
  },
  PageFindRoute: function (start, from, end, to, route, room) {
    return Module.mesh.findRoute(start, pointAt(from), end, pointAt(to), wordsAt(route, room));
  },
  PageFindCorners: function (from, to, route, length, corners, room) {
    return Module.mesh.findCorners(pointAt(from), pointAt(to), wordsAt(route, length), floatsAt(corners, room * 2));
  },
  PageSlide: function (start, from, to, reached, crossed, room) {
    return Module.mesh.slide(start, pointAt(from), pointAt(to), pointAt(reached), wordsAt(crossed, room));
  },
  PageSight: function (start, from, to, clear, crossed, room) {
    return Module.mesh.sight(start, pointAt(from), pointAt(to), clear, wordsAt(crossed, room));
  },
});
