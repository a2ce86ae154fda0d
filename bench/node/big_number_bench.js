// The same operations as bench/foundation/big_number_bench.cpp, on break_infinity.js.
// Prints one line per operation: "<name> <nanoseconds per operation>".
const Decimal = require('break_infinity.js');

function time(name, body) {
  const rounds = 2000000;
  body(rounds / 10);  // warm the JIT
  let best = Infinity;
  for (let run = 0; run < 5; ++run) {
    const start = process.hrtime.bigint();
    body(rounds);
    best = Math.min(best, Number(process.hrtime.bigint() - start) / rounds);
  }
  console.log(`${name} ${best.toFixed(2)}`);
}

let sink = 0;
time('add', (n) => {
  let gold = new Decimal('1.5e3');
  const income = new Decimal('12.75e2');
  for (let i = 0; i < n; ++i) gold = gold.add(income);
  sink += gold.exponent;
});
time('multiply', (n) => {
  let hp = new Decimal('3.2e4');
  const growth = new Decimal(1.0001);
  for (let i = 0; i < n; ++i) hp = hp.mul(growth);
  sink += hp.exponent;
});
time('compare', (n) => {
  const gold = new Decimal('999.5e6');
  const price = new Decimal('1.25e7');
  for (let i = 0; i < n; ++i) sink += (gold.gt(price) ? 1 : 0) + (gold.lte(price) ? 1 : 0);
});
time('tostring3', (n) => {
  const gold = new Decimal('12.3456e5');
  for (let i = 0; i < n; ++i) sink += gold.toPrecision(3).length;
});
if (sink === 42) console.log('');
