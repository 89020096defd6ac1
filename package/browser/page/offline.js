// The site kept for use offline by the service worker (sw.js), which keeps
// each build's files in a cache of their own. When a newer build has been
// kept, the page says so and offers to use it; the run goes on meanwhile.
export function keepForOffline(tell) {
  if (!('serviceWorker' in navigator)) return;
  let takingOver = false;
  const offer = (worker) => tell('A newer version of the demonstration is ready.', () => {
    takingOver = true;
    worker.postMessage('take over');
  });
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (takingOver) location.reload();
  });
  navigator.serviceWorker.register('sw.js').then((registration) => {
    if (!registration) return;  // a browser that refused it without saying so
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
      });
    });
  }, () => {
    // No service worker here (storage refused, or served without one): the page works online only.
  });
}
