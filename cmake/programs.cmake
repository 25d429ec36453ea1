# The suite's programs, in the order of the textbook: folder name, window title,
# icon and one line on what it shows. The build, the desktop entries, scripts/run
# and the README's table of programs all follow this list.
set(SUITE_PREFIX "qm-")
set(SUITE_ALL_PROGRAMS)
macro(suite_entry name title icon summary)
  list(APPEND SUITE_ALL_PROGRAMS ${name})
  set(SUITE_TITLE_${name} "${title}")
  set(SUITE_ICON_${name} "${icon}")
  set(SUITE_SUMMARY_${name} "${summary}")
endmacro()

suite_entry(beatpair   "二つの進行波の重ね合わせ"       quantum-suite "two travelling waves and their sum, with and without dispersion")
suite_entry(bunchsum   "平面波から波束をつくる"         quantum-suite "a wave packet built by adding plane waves one at a time")
suite_entry(twoslit    "スリットを通る光子"             quantum-suite "single photons through one, two or three slits")
suite_entry(ledge      "階段ポテンシャル"               quantum-suite "a plane wave and a wave packet meeting a potential step")
suite_entry(hillpass   "ポテンシャルの山"               quantum-suite "scattering by a rectangular hill, and its transmission graphs")
suite_entry(spike      "デルタ関数ポテンシャル"         quantum-suite "scattering by a delta-function potential")
suite_entry(hillfilm   "ポテンシャルの山と波束の動画"   quantum-suite "a film of a wave packet hitting a hill")
suite_entry(springfilm "調和振動子の波束の動画"         quantum-suite "a film of a packet in an oscillator, observed and collapsed")
suite_entry(trough     "井戸型ポテンシャルの束縛状態"   quantum-suite "the bound states of a finite square well")
suite_entry(spring     "調和振動子の固有状態"           quantum-suite "oscillator eigenstates by trial and error, and completeness")
suite_entry(skewspring "非調和振動子の固有状態"         quantum-suite "anharmonic oscillator eigenstates by trial and error")
