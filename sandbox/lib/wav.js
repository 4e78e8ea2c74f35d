'use strict';
// WAV reading and writing. Peaks and speech activity are computed by streaming the file in
// fixed-size chunks, so a recording of several hundred megabytes never sits in memory.

const fs = require('node:fs');

function wavHeader(dataBytes, sampleRate = 16000, channels = 1, bits = 16) {
  const h = Buffer.alloc(44);
  const blockAlign = channels * bits / 8;
  h.write('RIFF', 0, 'ascii');
  h.writeUInt32LE(Math.min(0xffffffff, 36 + dataBytes), 4);
  h.write('WAVE', 8, 'ascii');
  h.write('fmt ', 12, 'ascii');
  h.writeUInt32LE(16, 16);
  h.writeUInt16LE(1, 20);
  h.writeUInt16LE(channels, 22);
  h.writeUInt32LE(sampleRate, 24);
  h.writeUInt32LE(sampleRate * blockAlign, 28);
  h.writeUInt16LE(blockAlign, 32);
  h.writeUInt16LE(bits, 34);
  h.write('data', 36, 'ascii');
  h.writeUInt32LE(Math.min(0xffffffff, dataBytes), 40);
  return h;
}

// A small deterministic random generator, so seeded audio and text are the same on every
// reset.
function rng(seed) {
  let s = seed >>> 0 || 1;
  return () => {
    s ^= s << 13; s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5; s >>>= 0;
    return s / 0x100000000;
  };
}

// Writes a speech-like test signal: bursts of a gliding tone with a little noise (the
// "words"), separated by pauses of silence, at 8 kHz to keep seeded files small.
function writeSyntheticWav(file, seconds, seed, sampleRate = 8000) {
  const rand = rng(seed);
  const total = Math.round(seconds * sampleRate);
  const fd = fs.openSync(file, 'w');
  try {
    fs.writeSync(fd, wavHeader(total * 2, sampleRate));
    const block = Buffer.alloc(sampleRate * 2);
    let i = 0;
    let burstLeft = 0;
    let pauseLeft = 0;
    let freq = 180;
    let amp = 0;
    let phase = 0;
    while (i < total) {
      const n = Math.min(sampleRate, total - i);
      for (let k = 0; k < n; k++) {
        if (burstLeft <= 0 && pauseLeft <= 0) {
          burstLeft = Math.round(sampleRate * (0.2 + rand() * 0.5));
          pauseLeft = Math.round(sampleRate * (rand() < 0.15 ? 0.6 + rand() * 0.8 : 0.05 + rand() * 0.15));
          freq = 140 + rand() * 160;
          amp = 0.15 + rand() * 0.45;
        }
        let v = 0;
        if (burstLeft > 0) {
          burstLeft--;
          phase += (2 * Math.PI * freq) / sampleRate;
          v = amp * (0.8 * Math.sin(phase) + 0.2 * Math.sin(3 * phase)) + (rand() - 0.5) * 0.04;
        } else {
          pauseLeft--;
          v = (rand() - 0.5) * 0.002;
        }
        block.writeInt16LE(Math.max(-32768, Math.min(32767, Math.round(v * 32767))), k * 2);
      }
      fs.writeSync(fd, block, 0, n * 2);
      i += n;
    }
  } finally {
    fs.closeSync(fd);
  }
}

// Reads the format and the position of the sample data. Returns null for anything that is
// not a PCM WAV file we can read (the caller then falls back to other estimates).
function readWavInfo(file) {
  let fd;
  try {
    fd = fs.openSync(file, 'r');
    const size = fs.fstatSync(fd).size;
    const head = Buffer.alloc(Math.min(size, 64 * 1024));
    fs.readSync(fd, head, 0, head.length, 0);
    if (head.length < 12 || head.toString('ascii', 0, 4) !== 'RIFF' || head.toString('ascii', 8, 12) !== 'WAVE') return null;
    let off = 12;
    let fmt = null;
    while (off + 8 <= head.length) {
      const id = head.toString('ascii', off, off + 4);
      const len = head.readUInt32LE(off + 4);
      if (id === 'fmt ' && off + 8 + 16 <= head.length) {
        fmt = {
          format: head.readUInt16LE(off + 8),
          channels: head.readUInt16LE(off + 10),
          sampleRate: head.readUInt32LE(off + 12),
          bits: head.readUInt16LE(off + 22),
        };
      } else if (id === 'data') {
        if (!fmt || fmt.format !== 1 || fmt.bits !== 16 || fmt.channels < 1 || fmt.sampleRate < 1) return null;
        const dataStart = off + 8;
        // Streaming writers leave 0 or 0xFFFFFFFF in the length; trust the file size then.
        const dataBytes = len === 0 || len === 0xffffffff || dataStart + len > size ? size - dataStart : len;
        const frames = Math.floor(dataBytes / (2 * fmt.channels));
        return { ...fmt, dataStart, dataBytes, frames, seconds: frames / fmt.sampleRate };
      }
      off += 8 + len + (len % 2);
    }
    return null;
  } catch {
    return null;
  } finally {
    if (fd !== undefined) fs.closeSync(fd);
  }
}

// Streams the samples of a WAV file, calling onFrames(samplesOfFirstChannel Int16Array).
async function streamSamples(file, info, onFrames) {
  const frameBytes = 2 * info.channels;
  const chunkFrames = 64 * 1024;
  const stream = fs.createReadStream(file, {
    start: info.dataStart,
    end: info.dataStart + info.frames * frameBytes - 1,
    highWaterMark: chunkFrames * frameBytes,
  });
  let carry = Buffer.alloc(0);
  for await (const chunk of stream) {
    const buf = carry.length ? Buffer.concat([carry, chunk]) : chunk;
    const whole = Math.floor(buf.length / frameBytes);
    const out = new Int16Array(whole);
    for (let i = 0; i < whole; i++) out[i] = buf.readInt16LE(i * frameBytes);
    onFrames(out);
    carry = Buffer.from(buf.subarray(whole * frameBytes));
  }
}

// Peak amplitude (0..1) of each of `buckets` equal slices of the audio.
async function computePeaks(file, buckets) {
  const info = readWavInfo(file);
  if (!info || info.frames === 0) return null;
  const n = Math.max(1, Math.min(buckets, info.frames));
  const peaks = new Array(n).fill(0);
  let pos = 0;
  await streamSamples(file, info, (samples) => {
    for (let i = 0; i < samples.length; i++, pos++) {
      const b = Math.min(n - 1, Math.floor((pos * n) / info.frames));
      const v = Math.abs(samples[i]) / 32768;
      if (v > peaks[b]) peaks[b] = v;
    }
  });
  return peaks.map((v) => Math.round(v * 1000) / 1000);
}

// Speech activity per window: an array of booleans, one per `windowMs`, true where the
// RMS level stands clearly above the quiet floor. Used to place recognised words where
// somebody actually speaks.
async function voicedWindows(file, windowMs = 100) {
  const info = readWavInfo(file);
  if (!info) return null;
  const win = Math.max(1, Math.round((info.sampleRate * windowMs) / 1000));
  const out = [];
  let acc = 0;
  let count = 0;
  await streamSamples(file, info, (samples) => {
    for (let i = 0; i < samples.length; i++) {
      const v = samples[i] / 32768;
      acc += v * v;
      if (++count === win) {
        out.push(Math.sqrt(acc / count) > 0.01);
        acc = 0;
        count = 0;
      }
    }
  });
  if (count > win / 2) out.push(Math.sqrt(acc / count) > 0.01);
  return { windows: out, windowMs, seconds: info.seconds };
}

function rms16(buf) {
  const n = Math.floor(buf.length / 2);
  if (n === 0) return 0;
  let acc = 0;
  for (let i = 0; i < n; i++) {
    const v = buf.readInt16LE(i * 2) / 32768;
    acc += v * v;
  }
  return Math.sqrt(acc / n);
}

module.exports = { wavHeader, writeSyntheticWav, readWavInfo, computePeaks, voicedWindows, rms16, rng };
