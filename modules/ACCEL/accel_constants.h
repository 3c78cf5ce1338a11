// The numbers of the constant-acceleration experiment: start values, scales of the strip and the
// graphs, the ranges of the bands and the handles.
#pragma once

namespace accel {

// Start values: v0 in m/s, a in m/s2, model seconds per tick.
inline constexpr double startVelocity = 0.5;
inline constexpr double startAcceleration = 0.02;
inline constexpr double timeStep = 1.0;

// The person's frame and its start place: the strip is 386 pixels wide.
inline constexpr int manWidth = 80;
inline constexpr int manTop = 5;
inline constexpr double startLeft = (386 - manWidth) / 2.0;

// Pixels per m/s of the velocity arrow and handle, per m/s2 of the acceleration ones; one pixel
// a metre along the strip.
inline constexpr int velocityPixels = 20;
inline constexpr int accelerationPixels = 1000;

// The handles: lines, half ranges in pixels, size.
inline constexpr int velocityLine = 5;
inline constexpr int velocityRange = 20;
inline constexpr int accelerationLine = 15;
inline constexpr int accelerationRange = 100;
inline constexpr int handleSize = 15;

// The bands: v0 from -1 to 1 by 0.1, a from -0.1 to 0.1 by 0.01, 3 pixels a step.
inline constexpr double velocityMin = -1.0;
inline constexpr double velocityMax = 1.0;
inline constexpr double velocityStep = 0.1;
inline constexpr double accelerationMin = -0.1;
inline constexpr double accelerationMax = 0.1;
inline constexpr double accelerationStep = 0.01;
inline constexpr int bandPixelsPerStep = 3;
inline constexpr int bandBoxWidth = 100;

// The graphs: origin 15 pixels from the left, one pixel a second; pixels per metre of graph 1,
// per m/s of graph 2; marker size.
inline constexpr int graphOrigin = 15;
inline constexpr double graph1Scale = 0.2;
inline constexpr double graph2Scale = 20.0;
inline constexpr int markerSize = 5;

}  // namespace accel

namespace accel {

// The walk: frame 0 stands, frames 1 to 7 start walking, frames 8 to 14 repeat as the stride.
inline constexpr int strideFirstFrame = 8;
// The velocity at which the frame changes every tick is that of a person who started at this
// velocity and reached the strip's edge.
inline constexpr double frameRateVelocity = 0.5;

}  // namespace accel
