#pragma once

#include <cstdint>

/// What the game calls in its page. imports.js passes each call on to one of the scripts in page/.
extern "C" {

double PageUnixSeconds();
int PageUtcOffsetSeconds();
bool PageIsOnline();
bool PageOpenLink(const char* url);
/// Milliseconds, by turns on and off.
void PageVibrate(const int* pattern, int count);
void PageShowKeyboard(bool shown);

/// Copy 0 is the newest. Null when there is none; else the caller frees the text.
char* PageReadSave(int copy);
void PageJudgeSave(int copy, bool sound);
void PageWriteSave(const char* text);
void PageAppendEvent(const char* line);

/// A clip is known by its address.
void PageLoadClip(const void* clip, const float* samples, int count, int sampleRate);
void PageDropClip(const void* clip);
void PageStartVoice(double voice, const void* clip, float volume, bool loop);
void PageSetVoiceVolume(double voice, float volume);
void PageStopVoice(double voice);
void PagePauseSound(bool paused);

// As in PolygonMesh. A point is two floats.
bool PageBuildMesh(const float* ground, int groundPoints, const float* obstacles, int obstaclePoints,
                   const char* recipeJson);
uint32_t PageNearestPlace(const float* point, float range, float* nearest);
void PageNearestOn(uint32_t polygon, const float* point, float* nearest);
int PageFindRoute(uint32_t start, const float* from, uint32_t end, const float* to, uint32_t* route, int room);
int PageFindCorners(const float* from, const float* to, const uint32_t* route, int length, float* corners,
                    int room);
int PageSlide(uint32_t start, const float* from, const float* to, float* reached, uint32_t* crossed, int room);
int PageSight(uint32_t start, const float* from, const float* to, float clear, uint32_t* crossed, int room);
}
