#pragma once
// An MPEG program stream made in code through libavcodec's MPEG-1 or MPEG-2 video (with B-frames) and
// MP2 encoders: frame n is one colour, FrameColour(n); the sound a steady tone.
#include <cstdint>
#include <vector>

struct MpegSpec {
    int width = 64;
    int height = 48;
    int frames = 25; // at 25 frames a second
    int bFrames = 2;
    bool sound = true;  // MP2, 44100 Hz stereo, as long as the film
    bool mpeg2 = false; // MPEG-2 video instead of MPEG-1
    // A band of noise across the top quarter (the middle stays the frame's colour): frames of
    // some kilobytes, so the stream stamps the time of nearly every picture, as real films are.
    bool grain = false;
};

std::vector<std::uint8_t> MakeMpeg(const MpegSpec& spec);
