// The web page in a real browser: Debian's Chromium, headless, with touch.
// At a phone's size and a desktop's it taps through the menu into a match,
// plays a ball with a swipe and checks from the page's read-out and from
// screenshots that the match started, the ball was bowled and the scoreboard
// moved, with no console or page error. Then the page's answers to a browser
// without WebGL 2 and to a missing or damaged data file.
//   node browser_test.mjs SITE_FOLDER
import fs from "node:fs";
import path from "node:path";
import { changedShare, colourCount, decodePng, DESKTOP, launch, open, PHONE, playIntoMatch, serve,
         state, swipe, tap, tapPoint, waitFor } from "./page_driver.mjs";

const site = process.argv[2];
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
  console.error("usage: node browser_test.mjs SITE_FOLDER (the folder holding index.html)");
  process.exit(2);
}

let failures = 0;
async function check(name, body) {
  try {
    await body();
    console.log(`ok   ${name}`);
  } catch (e) {
    ++failures;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}
const screenshot = async (page) => decodePng(await page.screenshot({ type: "png" }));

// The menu drawn at the viewport's size times its pixel ratio, and laid out for it.
async function expectMenuFits(page) {
  const menu = await waitFor(page, "the menu's first frame", (s) => s.scene === "MainMenu" && s.frames > 0);
  const fit = await page.evaluate(() => ({ w: canvas.width, h: canvas.height, css: innerWidth, cssH: innerHeight, dpr: devicePixelRatio }));
  expect(Math.abs(fit.w - fit.css * fit.dpr) <= 1 && Math.abs(fit.h - fit.cssH * fit.dpr) <= 1,
         `the canvas is ${fit.w}x${fit.h} pixels for a ${fit.css}x${fit.cssH} viewport at ${fit.dpr}`);
  // The read-out's size is the one of the frame before: give the layout a frame.
  const laid = await waitFor(page, "the layout at the canvas size", (s) => s.frames > menu.frames + 1);
  expect(laid.width === fit.w && laid.height === fit.h, `the game lays out for ${laid.width}x${laid.height}, the canvas has ${fit.w}x${fit.h}`);
  expect(colourCount(await screenshot(page)) > 20, "the menu's screenshot is nearly one colour");
}

async function playOneBall(browser, url, viewport) {
  const { page, problems, close } = await open(browser, url, viewport);
  try {
    await expectMenuFits(page);

    const ready = await playIntoMatch(page);
    expect(ready.scene === "Cricket" && ready.overs === 0 && ready.runs === 0 && ready.wickets === 0,
           `the match should start at nought: ${JSON.stringify(ready)}`);
    const before = await screenshot(page);
    expect(await tap(page, "playbutton"), "the play button went before it was tapped");
    await waitFor(page, "the ball's release", (s) => s.released);
    await waitFor(page, "the ball on its way", (s) => s.ballInFlight && s.ballZ > 6);
    const live = await screenshot(page);
    const panel = await tapPoint(page, "BatSwipePanel");
    expect(panel, "the bat's swipe panel is not reachable as the ball comes");
    await swipe(page, panel, 0, viewport.height * 0.3);
    const after = await waitFor(page, "the scoreboard to count the ball",
                                (s) => s.ballInOver !== ready.ballInOver || s.overs !== ready.overs || s.runs !== ready.runs ||
                                       s.wickets !== ready.wickets);
    const shot = await screenshot(page);
    console.log(`     screen changed: ${changedShare(before, live).toFixed(3)} as the ball came, ${changedShare(before, shot).toFixed(3)} after it`);
    expect(changedShare(before, live) > 0.01, "the screen did not change as the ball came");
    expect(changedShare(before, shot) > 0.001, "the screen did not change after the ball");
    // Another tab in front hides the page: coming back, the match waits paused.
    expect(!after.paused, "the match was paused before the page was hidden");
    const other = await page.browserContext().newPage();
    await other.bringToFront();
    expect(await page.evaluate(() => document.visibilityState) === "hidden", "the page did not go hidden");
    await other.close();
    await page.bringToFront();
    await waitFor(page, "the match paused after the page was hidden", (s) => s.paused, 10);
    expect(problems.length === 0, problems.join("; "));
    return after;
  } finally {
    await close();
  }
}

// Installable and, once loaded, playable with the server gone.
async function offlineAfterOneVisit(browser) {
  const own = await serve(site);
  const { page, problems, close } = await open(browser, own.url, DESKTOP);
  try {
    const session = await page.createCDPSession();
    const manifest = await session.send("Page.getAppManifest");
    expect(manifest.errors.length === 0 && JSON.parse(manifest.data).icons.length > 0,
           `the app manifest: ${JSON.stringify(manifest.errors)}`);
    await waitFor(page, "the menu", (s) => s.scene === "MainMenu" && s.frames > 0);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    });
    own.close();
    await page.reload({ waitUntil: "load" });
    await waitFor(page, "the menu with the server gone", (s) => s.scene === "MainMenu" && s.frames > 0);
    expect(problems.length === 0, problems.join("; "));
  } finally {
    await close();
    own.close();
  }
}

async function sentenceOf(browser, url) {
  const { page, close } = await open(browser, url, DESKTOP);
  try {
    await page.waitForFunction(() => window.owcStopped, { timeout: 30000 });
    return await page.evaluate(() => document.getElementById("message").textContent);
  } finally {
    await close();
  }
}

const server = await serve(site);
const dataFile = JSON.parse(fs.readFileSync(path.join(site, "index.html"), "utf8").match(/const game = (\{.*\});/)[1]).data.url;
const broken = await serve(site, (name) => {
  if (name !== dataFile) return null;
  const bytes = fs.readFileSync(path.join(site, name));
  bytes[bytes.length >> 1] ^= 0xff;
  return { status: 200, body: bytes };
});
const missing = await serve(site, (name) => (name === dataFile ? { status: 404, body: "" } : null));
const browser = await launch();
try {
  await check("phone upright 412x915 at 2.625: asked to turn, the game waits; turned, the menu fills it", async () => {
    const { page, problems, close } = await open(browser, server.url, { ...PHONE, width: 412, height: 915, isLandscape: false });
    try {
      const upright = await waitFor(page, "the upright screen", (s) => s.width > 0 && s.height > s.width);
      const fit = await page.evaluate(() => ({ w: canvas.width, h: canvas.height, css: innerWidth, cssH: innerHeight, dpr: devicePixelRatio }));
      expect(Math.abs(fit.w - fit.css * fit.dpr) <= 1 && Math.abs(fit.h - fit.cssH * fit.dpr) <= 1,
             `the canvas is ${fit.w}x${fit.h} pixels for a ${fit.css}x${fit.cssH} viewport at ${fit.dpr}`);
      expect(upright.width === fit.w && upright.height === fit.h, `the game sees ${upright.width}x${upright.height}, the canvas has ${fit.w}x${fit.h}`);
      expect(colourCount(await screenshot(page)) > 2, "nothing is drawn on the upright screen");
      const still = await state(page);
      expect(still.frames === 0, `the game went on upright: ${JSON.stringify(still)}`);
      await page.setViewport(PHONE);
      await expectMenuFits(page);
      expect(problems.length === 0, problems.join("; "));
    } finally {
      await close();
    }
  });
  await check("quitting from the menu leaves a sentence, not a frozen frame", async () => {
    const { page, problems, close } = await open(browser, server.url, DESKTOP);
    try {
      await waitFor(page, "the menu", (s) => s.scene === "MainMenu" && s.frames > 0);
      expect(await tap(page, "ExitButton"), "the menu's exit button is not reachable");
      await page.waitForFunction(() => window.owcTapPoint("YesButton"), { timeout: 10000 });
      expect(await tap(page, "YesButton"), "the quit dialog's yes button is not reachable");
      await page.waitForFunction(() => window.owcStopped, { timeout: 10000 });
      const text = await page.evaluate(() => document.getElementById("message").textContent);
      expect(text.includes("Reload the page"), `the page said "${text}"`);
      expect(problems.length === 0, problems.join("; "));
    } finally {
      await close();
    }
  });
  for (const [name, viewport] of [["phone 915x412 at 2.625", PHONE], ["desktop 1280x720", DESKTOP]]) {
    await check(`${name}: menu, match, one ball by touch`, async () => {
      const s = await playOneBall(browser, server.url, viewport);
      console.log(`     after the ball: ${JSON.stringify(s)}`);
    });
  }
  await check("a choice made in the menu is kept past a reload", async () => {
    const { page, problems, close } = await open(browser, server.url, DESKTOP);
    // The store's files as text: a preference row holds its key and value side by side.
    const savedMode = () => page.evaluate(() => {
      const FS = Module.FS, dir = "/libsdl/onewicket";
      if (!FS.analyzePath(dir).exists) return null;
      const text = FS.readdir(dir).filter((n) => n[0] !== ".")
        .map((n) => new TextDecoder("latin1").decode(FS.readFile(`${dir}/${n}`))).join("");
      return (text.match(/mode[0-5]/) || [null])[0];
    });
    try {
      await waitFor(page, "the menu", (s) => s.scene === "MainMenu" && s.frames > 0);
      expect((await savedMode()) === null, "a fresh page's store already holds a mode");
      expect(await tap(page, "ChaseButton"), "no chase button to tap");
      let before = null;
      for (const until = Date.now() + 20000; !before && Date.now() < until; await new Promise((r) => setTimeout(r, 250)))
        before = await savedMode();
      expect(before, "the chosen mode was never saved");
      await new Promise((r) => setTimeout(r, 2500));  // written out within a second of the change
      await page.reload({ waitUntil: "load" });
      await waitFor(page, "the menu after the reload", (s) => s.scene === "MainMenu" && s.frames > 0);
      const after = await savedMode();
      expect(after === before, `after the reload the store holds ${after}, before it ${before}`);
      expect(problems.length === 0, problems.join("; "));
    } finally {
      await close();
    }
  });
  await check("refused storage and sound: a line each, and the game plays", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    try {
      // What a browser does when the user blocks them: storage throws, and there is no audio.
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } });
        delete window.AudioContext;
        delete window.webkitAudioContext;
      });
      await page.setViewport(DESKTOP);
      await page.goto(server.url, { waitUntil: "load" });
      await waitFor(page, "the menu", (s) => s.scene === "MainMenu" && s.frames > 0);
      const text = await page.evaluate(() => document.getElementById("notice").textContent);
      expect(text.includes("storage") && text.split("silently").length === 2, `the page said "${text}"`);
    } finally {
      await context.close();
    }
  });
  await check("installable, and plays offline once loaded", () => offlineAfterOneVisit(browser));
  await check("a damaged data file is named on the page", async () => {
    const text = await sentenceOf(browser, broken.url);
    expect(text.includes(dataFile) && text.includes("damaged"), `the page said "${text}"`);
  });
  await check("a missing data file is named on the page", async () => {
    const text = await sentenceOf(browser, missing.url);
    expect(text.includes(dataFile) && text.includes("404"), `the page said "${text}"`);
  });
} finally {
  await browser.close();
}

const noGl = await launch(["--disable-3d-apis"]);
try {
  await check("without WebGL 2 the page says so", async () => {
    const text = await sentenceOf(noGl, server.url);
    expect(text.includes("WebGL 2"), `the page said "${text}"`);
  });
} finally {
  await noGl.close();
}
for (const s of [server, broken, missing]) s.close();
process.exit(failures ? 1 : 0);
