// The page's service worker: it keeps the folder's files after the first
// visit, so that the page opens without the network, and answers the page
// from them. The build (make_service_worker.py) writes the folder's files and
// their SHA-256 into FILES and their joint hash into VERSION, so that every
// new version of the folder is a new worker, which the browser installs at the
// next visit.
//
// One version never meets another: each version keeps its files in a cache of
// its own, filled at install with exactly the files of FILES (a file that does
// not match its hash, say one that a half-finished upload left behind, fails
// the install and the version before stays); a page is answered from its
// worker's cache alone, and a worker takes over only pages opened after the
// last page of the version before is closed; then the older caches go.
"use strict";

const VERSION = "@VERSION@";
const FILES = "@FILES@";
const CACHE = "pn-prechod-" + VERSION;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map(byte => byte.toString(16).padStart(2, "0")).join("");
}

// Every file from the server, checked against its hash, then all kept.
async function keepFiles() {
  const responses = await Promise.all(Object.entries(FILES).map(async ([path, hash]) => {
    // Asked of the server (its answer may be "not modified"), not taken from
    // the browser's cache unasked: that may still hold the version before.
    const response = await fetch(path, {cache: "no-cache"});
    if (!response.ok)
      throw new Error(`${path}: ${response.status}`);
    const kept = response.clone();
    if (hex(await crypto.subtle.digest("SHA-256", await response.arrayBuffer())) !== hash)
      throw new Error(`${path} is not the file of version ${VERSION}`);
    return [path, kept];
  }));
  const cache = await caches.open(CACHE);
  await Promise.all(responses.map(([path, response]) => cache.put(path, response)));
}

async function dropOtherVersions() {
  const names = await caches.keys();
  await Promise.all(names.filter(name => name.startsWith("pn-prechod-") && name !== CACHE)
                         .map(name => caches.delete(name)));
}

// The kept file for a request of this folder (the folder's own address is
// its index.html; the query, such as ?lang=en, is the page's own affair).
async function answer(request) {
  const url = new URL(request.url);
  if (url.pathname.endsWith("/"))
    url.pathname += "index.html";
  const cache = await caches.open(CACHE);
  return (await cache.match(url.href, {ignoreSearch: true})) ?? fetch(request);
}

self.addEventListener("install", event => event.waitUntil(keepFiles()));
self.addEventListener("activate", event => event.waitUntil(dropOtherVersions()));
self.addEventListener("fetch", event => {
  if (event.request.method === "GET" && new URL(event.request.url).origin === location.origin)
    event.respondWith(answer(event.request));
});
