// Serves the web page on 127.0.0.1 and drives it in Debian's Chromium, headless,
// through puppeteer-core: what the browser test and ./bench.sh share.
import { createRequire } from "node:module";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };

// A static server on a free port of 127.0.0.1. `override(path)` may answer a
// request itself (status and body), to hand the page a missing or damaged file.
export function serve(folder, override = () => null) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "index.html" : decodeURIComponent(url.pathname.slice(1));
    const forced = override(name);
    if (forced) {
      res.writeHead(forced.status, { "Content-Type": TYPES[path.extname(name)] || "application/octet-stream" });
      res.end(forced.body);
      return;
    }
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    // Open keep-alive connections go too: a closed server is one the page cannot reach.
    resolve({ url: `http://127.0.0.1:${server.address().port}/`,
              close: () => { server.close(); server.closeAllConnections(); } });
  }));
}

export async function launch(extraArgs = []) {
  const modules = process.env.OWC_NODE_MODULES;
  if (!modules) throw new Error("OWC_NODE_MODULES must name the folder holding puppeteer-core");
  const puppeteer = createRequire(path.join(modules, "owc.js"))("puppeteer-core");
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", ...extraArgs];
  // Chromium refuses to run as root inside its sandbox.
  if (os.userInfo().uid === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "owc-chromium-"));
  const browser = await puppeteer.launch({ executablePath: process.env.OWC_CHROMIUM || "/usr/bin/chromium",
                                           headless: true, args, userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export const PHONE = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };
export const DESKTOP = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: true, isLandscape: true };

// A page at `viewport` that remembers every console error and page error.
export async function open(browser, url, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  await page.setViewport(viewport);
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  return { page, problems, started, close: () => context.close() };
}

export async function state(page) {
  return page.evaluate(() => (window.owcState ? window.owcState() : null));
}

// Polls `test(state)` until it holds; throws with the last state after `seconds`.
export async function waitFor(page, what, test, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    const stopped = await page.evaluate(() => window.owcStopped || null);
    if (stopped) throw new Error(`waiting for ${what}, the page said: ${stopped}`);
    last = await state(page);
    if (last && test(last)) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
}

// The named control's centre in CSS pixels, or null when a tap cannot reach it.
export async function tapPoint(page, name) {
  return page.evaluate((n) => {
    const p = window.owcTapPoint(n);
    const s = window.owcState();
    if (!p || !s.width) return null;
    return { x: p.x / s.width * innerWidth, y: (1 - p.y / s.height) * innerHeight };
  }, name);
}

export async function tap(page, name) {
  const p = await tapPoint(page, name);
  if (!p) return false;
  await page.touchscreen.tap(p.x, p.y);
  return true;
}

// A finger's drag by (dx, dy) CSS pixels over a few touch moves.
export async function swipe(page, from, dx, dy, steps = 4) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) await page.touchscreen.touchMove(from.x + dx * i / steps, from.y + dy * i / steps);
  await page.touchscreen.touchEnd();
}

// Into a chase (no toss: the player bats) from the menu, by taps alone.
export async function playIntoMatch(page) {
  await waitFor(page, "the menu", (s) => s.scene === "MainMenu" && s.frames > 0);
  let chose = false;
  const until = Date.now() + 90000;
  while (Date.now() < until) {
    const s = await state(page);
    if (s.scene === "Cricket" && (await tapPoint(page, "playbutton"))) return s;
    if (s.scene === "MainMenu") {
      if (!chose) chose = await tap(page, "ChaseButton");
      else for (const name of ["StartMatchButton", "StartBattingButton", "PlayButton"]) if (await tap(page, name)) break;
    }
    await new Promise((r) => setTimeout(r, 400));
  }
  throw new Error(`the match never offered its play button; last state ${JSON.stringify(await state(page))}`);
}

// Decodes the PNG screenshots Chromium takes (8-bit RGB or RGBA, not interlaced).
export function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const kind = buffer.toString("ascii", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error("unexpected PNG format");
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (kind === "IDAT") idat.push(body);
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      pixels[y * stride + x] = (v + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
  }
  return { width, height, channels, pixels };
}

// How many distinct colours (to 4 bits a channel) a picture holds.
export function colourCount(image) {
  const seen = new Set();
  for (let i = 0; i < image.pixels.length; i += image.channels * 7)
    seen.add((image.pixels[i] >> 4) << 8 | (image.pixels[i + 1] >> 4) << 4 | image.pixels[i + 2] >> 4);
  return seen.size;
}

// The share of sampled pixels that differ between two pictures of one size.
export function changedShare(a, b) {
  let changed = 0, total = 0;
  for (let i = 0; i < a.pixels.length; i += a.channels * 5, ++total) {
    const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) +
              Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
    if (d > 24) ++changed;
  }
  return changed / total;
}
