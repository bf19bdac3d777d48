// The web page's speed in headless Chromium (software rendering): time from
// the page's start to the menu's first frame, and frames per second over a
// live ball of a match at 1280x720. Prints "name value" lines for bench.sh.
//   node bench/web_page.mjs SITE_FOLDER
import { DESKTOP, launch, open, playIntoMatch, serve, tap, waitFor } from "../tests/web/page_driver.mjs";

const server = await serve(process.argv[2]);
const browser = await launch();
try {
  let first = Infinity;
  for (let i = 0; i < 3; ++i) {
    const { page, close } = await open(browser, server.url, DESKTOP);
    // Checked on every animation frame: the menu's first frame is drawn by then.
    const at = await page.waitForFunction(() => window.owcState && owcState().frames > 0 && performance.now(),
                                          { polling: "raf", timeout: 60000 });
    first = Math.min(first, await at.jsonValue());
    await close();
  }
  console.log(`web_first_menu_frame_ms ${first.toFixed(0)}`);

  const { page, close } = await open(browser, server.url, DESKTOP);
  await playIntoMatch(page);
  await tap(page, "playbutton");
  await waitFor(page, "the ball's release", (s) => s.released);
  const count = () => page.evaluate(() => [owcState().frames, performance.now()]);
  const [f0, t0] = await count();
  await new Promise((r) => setTimeout(r, 5000));
  const [f1, t1] = await count();
  console.log(`web_match_fps ${((f1 - f0) / ((t1 - t0) / 1000)).toFixed(1)}`);
  await close();
} finally {
  await browser.close();
  server.close();
}
