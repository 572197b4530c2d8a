#!/usr/bin/env python3
"""Fails when a registered scene cannot be reached from the first scene.

The roads are the scene loads the scenarios recorded: in each event file, each
scene event is a road from the scene loaded before it. Only event files of
scenarios that exist now are read, so a stale file from a removed scenario
opens no road.
"""
import argparse
import json
import pathlib
import subprocess
import sys


def registered_scenes(program):
    out = subprocess.run([program, "--list-scenes"], check=True, capture_output=True, text=True)
    return [line.strip() for line in out.stdout.splitlines() if line.strip()]


def scene_loads(path):
    loads = []
    with open(path, encoding="utf-8") as events:
        for line in events:
            try:
                event = json.loads(line)
            except json.JSONDecodeError:
                continue
            if event.get("event") == "scene" and "name" in event:
                loads.append(event["name"])
    return loads


def event_files(events_dir, scenarios_dir):
    stems = {p.stem for p in pathlib.Path(scenarios_dir).glob("*.txt")}
    for path in sorted(pathlib.Path(events_dir).glob("*.jsonl")):
        if path.name.split(".", 1)[0] in stems:
            yield path


def roads(files):
    graph = {}
    for path in files:
        loads = scene_loads(path)
        for here, there in zip(loads, loads[1:]):
            graph.setdefault(here, set()).add(there)
    return graph


def reachable(graph, start):
    seen, todo = {start}, [start]
    while todo:
        for there in graph.get(todo.pop(), ()):
            if there not in seen:
                seen.add(there)
                todo.append(there)
    return seen


def waived(path):
    if not path:
        return set()
    with open(path, encoding="utf-8") as lines:
        return {l.strip() for l in lines if l.strip() and not l.startswith("#")}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="the headless runner")
    parser.add_argument("--scenarios", required=True, help="the scenario scripts")
    parser.add_argument("--events", required=True, help="where the scenarios wrote their events")
    parser.add_argument("--start", default="Download")
    parser.add_argument("--not-yet", help="scenes known not to be reachable yet, one a line")
    args = parser.parse_args()

    scenes = registered_scenes(args.program)
    files = list(event_files(args.events, args.scenarios))
    if not files:
        print(f"no scenario event files in {args.events}", file=sys.stderr)
        return 1
    seen = reachable(roads(files), args.start)
    not_yet = waived(args.not_yet)
    missing = [s for s in scenes if s not in seen and s not in not_yet]
    reached_now = sorted(s for s in not_yet if s in seen)
    for scene in missing:
        print(f"scene {scene} cannot be reached from {args.start} by any scenario's road",
              file=sys.stderr)
    for scene in reached_now:
        print(f"scene {scene} is reached now: take it off {args.not_yet}", file=sys.stderr)
    if not missing and not reached_now:
        waiting = sorted(s for s in scenes if s in not_yet)
        print(f"{len(scenes) - len(waiting)} registered scenes are reachable from {args.start}"
              + (f"; not yet: {' '.join(waiting)}" if waiting else ""))
    return 1 if missing or reached_now else 0


if __name__ == "__main__":
    sys.exit(main())
